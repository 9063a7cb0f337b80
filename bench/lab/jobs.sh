#!/usr/bin/env bash
# The balance lab's speed-up: the same bouts between even boxers played by one process, then by as
# many as the machine has cores, in one run; the two csv outputs must be the same byte for byte.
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

seconds() { date +%s.%N; }
echo "load before: $(uptime)"
t0=$(seconds)
"${bouts[@]}" --jobs 1 > "$work/one.csv"
t1=$(seconds)
"${bouts[@]}" --jobs "$cores" > "$work/all.csv"
t2=$(seconds)
echo "load after:  $(uptime)"
cmp -s "$work/one.csv" "$work/all.csv" || { echo "jobs.sh: the outputs differ" >&2; exit 1; }
awk -v n="$count" -v c="$cores" -v a="$t0" -v b="$t1" -v d="$t2" 'BEGIN {
  one = b - a; all = d - b
  printf "%d bouts: --jobs 1 %.1f s (%.0f a second), --jobs %d %.1f s (%.0f a second): %.2fx, %.0f%% of %d cores\n",
         n, one, n / one, c, all, n / all, one / all, 100 * one / all / c, c }'
