#!/bin/sh
# Builds the game, the bare programs and the harness in build-bench (Release) and times whole
# processes on a virtual display. Options go to the harness (bench/process/process_bench.cpp), e.g.
#   bench/process/run.sh --rounds 5 --only boxers
set -e
cd "$(dirname "$0")/../.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVARNEL_TESTS=OFF > /dev/null
cmake --build build-bench -j "${JOBS:-4}" --target varnel-play varnel_bare varnel_process_bench
exec xvfb-run -a -s "-screen 0 1024x768x24" build-bench/bench/varnel_process_bench "$@"
