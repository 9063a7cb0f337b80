#!/usr/bin/env bash
# The balance lab's speed-up: the same bouts between even boxers played by one process, then by as
# many as the machine has cores, in one run; the two csv outputs must be the same byte for byte.
# Prints the wall time and the CPU time (user + system, all processes) of each, and the load of the
# machine before and after: on a shared machine the wall-time speed-up is bounded by the cores the
# other jobs leave free, the CPU time shows what the splitting itself costs.
#   bench/lab/jobs.sh [VARNEL_TOOL] [COUNT]   (default build/game/varnel-tool, 1000000 bouts)
set -euo pipefail
tool=${1:-build/game/varnel-tool}
count=${2:-1000000}
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Two boxers of world 4242 in one category, with skills within 4 points in all of seven, the same
# fitness and morale.
bouts=("$tool" bouts --seed 4242 --a 1515 --b 1535 --count "$count" --format csv)

TIMEFORMAT='%R %U %S'
echo "load before: $(uptime)"
{ time "${bouts[@]}" --jobs 1 > "$work/one.csv"; } 2> "$work/one.time"
echo "load between: $(uptime)"
{ time "${bouts[@]}" --jobs "$cores" > "$work/all.csv"; } 2> "$work/all.time"
echo "load after:  $(uptime)"
cmp -s "$work/one.csv" "$work/all.csv" || { echo "jobs.sh: the outputs differ" >&2; exit 1; }
read -r wall1 user1 sys1 < "$work/one.time"
read -r wallN userN sysN < "$work/all.time"
awk -v n="$count" -v c="$cores" -v w1="$wall1" -v u1="$user1" -v s1="$sys1" -v wn="$wallN" -v un="$userN" -v sn="$sysN" 'BEGIN {
  printf "%d bouts, --jobs 1: %.1f s wall, %.1f s CPU (%.0f bouts a second)\n", n, w1, u1 + s1, n / w1
  printf "%d bouts, --jobs %d: %.1f s wall, %.1f s CPU (%.0f bouts a second)\n", n, c, wn, un + sn, n / wn
  printf "speed-up %.2fx on %d cores (%.0f%% of the core count); CPU time %.2fx that of one process\n",
         w1 / wn, c, 100 * w1 / wn / c, (un + sn) / (u1 + s1) }'
