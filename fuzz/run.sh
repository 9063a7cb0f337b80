#!/usr/bin/env bash
# Runs file-format fuzz targets side by side for SECONDS each, from their committed seeds, keeping
# what they find in fuzz/corpus-run/<name>/ (ignored by git) and a log in build-fuzz/logs/<name>.log.
#   fuzz/run.sh SECONDS NAME...        e.g. fuzz/run.sh 600 png jpeg ogg
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=$1
shift
mkdir -p build-fuzz/logs
pids=()
for name in "$@"; do
  mkdir -p "fuzz/corpus-run/$name" "build-fuzz/artifacts/$name"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$name/" "fuzz/corpus-run/$name" "fuzz/corpus/$name" \
    > "build-fuzz/logs/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
