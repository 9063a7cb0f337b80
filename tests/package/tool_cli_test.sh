#!/usr/bin/env bash
# varnel-tool as a command-line tool: help and version on standard output with exit 0, usage errors on
# standard error with exit 2, failures with exit 1; and the balance lab of `bouts`: the same rows for
# any number of processes, one row per bout in csv and json, sweep files refused with the line named.
#   tool_cli_test.sh VARNEL_TOOL VARNEL
set -uo pipefail
tool=$1
game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "tool_cli_test: $*" >&2; failures=$((failures + 1)); }

# expect CODE STREAM PATTERN -- COMMAND...: the exit code, and PATTERN (grep -E) on stdout or stderr,
# the other stream empty.
expect() {
  local code=$1 stream=$2 pattern=$3
  shift 4
  "$@" > "$work/out" 2> "$work/err"
  local got=$?
  [ "$got" -eq "$code" ] || { fail "'$*' exited $got, not $code"; return; }
  local shown=$work/out quiet=$work/err
  [ "$stream" = err ] && shown=$work/err quiet=$work/out
  grep -qE -- "$pattern" "$shown" || fail "'$*': no '$pattern' on std$stream: $(head -c 300 "$shown")"
  [ ! -s "$quiet" ] || fail "'$*' wrote to the other stream: $(head -c 300 "$quiet")"
}

seedargs=(--seed 4242 --a 1408 --b 1487)
for h in --help -h help; do
  expect 0 out '^  bouts ' -- "$tool" "$h"
done
expect 2 err '^usage: varnel-tool COMMAND' -- "$tool"
expect 0 out '^varnel-tool [0-9]+\.[0-9]+' -- "$tool" --version
expect 0 out '^varnel [0-9]+\.[0-9]+' -- "$game" --version
expect 2 err "unknown command 'nope'" -- "$tool" nope
for c in bout bouts career world save-dump save-check; do
  expect 0 out "^usage: varnel-tool $c" -- "$tool" "$c" --help
  expect 0 out "^usage: varnel-tool $c" -- "$tool" help "$c"
done
expect 0 out '^  --jobs J' -- "$tool" bouts "${seedargs[@]}" -h
expect 2 err '--b is required' -- "$tool" bouts --seed 1 --a 3
expect 2 err "unknown option '--speed'" -- "$tool" bouts "${seedargs[@]}" --speed 2
expect 2 err "bad value 'xml' for --format" -- "$tool" bouts "${seedargs[@]}" --format xml
expect 2 err "bad value '0' for --jobs" -- "$tool" bouts "${seedargs[@]}" --jobs 0
expect 2 err '--count needs a value' -- "$tool" bouts "${seedargs[@]}" --count
expect 2 err 'two different boxers' -- "$tool" bout --seed 1 --a 3 --b 3
expect 2 err '^usage: varnel-tool world' -- "$tool" world
expect 2 err 'no FILE given' -- "$tool" save-dump
expect 1 err 'cannot be read' -- "$tool" save-dump "$work/none"
expect 1 err 'cannot be read' -- "$tool" bouts "${seedargs[@]}" --sweep "$work/none"

# The lab: one process or eight, byte for byte the same rows; every row has its 19 fields, every
# bout number once and in order.
lab=("$tool" bouts "${seedargs[@]}" --count 400 --rounds 6 --format csv)
"${lab[@]}" --jobs 1 > "$work/one.csv" || fail "bouts --jobs 1 failed"
"${lab[@]}" --jobs 8 > "$work/eight.csv" || fail "bouts --jobs 8 failed"
cmp -s "$work/one.csv" "$work/eight.csv" || fail "--jobs 1 and --jobs 8 give different csv"
[ "$(wc -l < "$work/one.csv")" -eq 401 ] || fail "not one csv row per bout"
head -1 "$work/one.csv" | grep -q '^bout,a,b,rounds,pace,style,guard,corner,winner,method,round,points_a,points_b,health_a,health_b,thrown_a,landed_a,thrown_b,landed_b$' \
  || fail "csv header: $(head -1 "$work/one.csv")"
awk -F, 'NR > 1 && (NF != 19 || $1 != NR - 2 || $4 != 6 || $10 !~ /^(knock-out|technical knock-out|unanimous decision|split decision|draw)$/ || $16 < $17 || $18 < $19) { bad = 1 }
         END { exit bad }' "$work/one.csv" || fail "a csv row is malformed"
# Another seed gives other bouts; the table's counts add up to the bouts played.
"$tool" bouts --seed 4243 --a 1408 --b 1487 --count 400 --rounds 6 --format csv --jobs 3 > "$work/other.csv"
cmp -s "$work/one.csv" "$work/other.csv" && fail "two seeds gave the same bouts"
"$tool" bouts "${seedargs[@]}" --count 400 --rounds 6 --jobs 3 > "$work/table.txt" || fail "bouts table failed"
grep -q '^400 bouts of 6 rounds, pace 1, orders 0,0,0$' "$work/table.txt" || fail "table: $(cat "$work/table.txt")"
winsA=$(awk -F, 'NR > 1 && $9 == "A"' "$work/one.csv" | wc -l)
grep -q "wins: A $(awk -v w="$winsA" 'BEGIN { printf "%.1f", 100 * w / 400 }')%" "$work/table.txt" \
  || fail "the table's wins do not match the rows ($winsA of 400)"
"$tool" bouts "${seedargs[@]}" --count 5 --format json --jobs 2 > "$work/rows.json" || fail "bouts json failed"
[ "$(grep -c '^{"bout":' "$work/rows.json")" -eq 5 ] || fail "not one json row per bout"
if command -v python3 > /dev/null; then
  python3 -c 'import json,sys; rows = json.load(open(sys.argv[1])); assert [r["bout"] for r in rows] == list(range(5)); assert all(len(r["health"]) == 2 for r in rows)' \
    "$work/rows.json" || fail "the json does not parse"
fi

# A sweep: every combination, pairings outermost; bouts numbered across the cases.
printf '# a small sweep\npairings 1408:1487 1487:1408\nrounds 3 4\n\npaces 2\norders 0,0,0 2,1,0   # two\n' > "$work/sweep"
"$tool" bouts --seed 4242 --count 3 --sweep "$work/sweep" --format csv --jobs 4 > "$work/sweep.csv" || fail "sweep failed"
cut -d, -f1-8 "$work/sweep.csv" | sed -n '2p;5p;14p;25p' | tr '\n' ' ' \
  | grep -q '^0,1408,1487,3,2,0,0,0 3,1408,1487,3,2,2,1,0 12,1487,1408,3,2,0,0,0 23,1487,1408,4,2,2,1,0 $' \
  || fail "sweep order: $(cut -d, -f1-8 "$work/sweep.csv" | sed -n '2p;5p;14p;25p' | tr '\n' ' ')"
[ "$(wc -l < "$work/sweep.csv")" -eq 25 ] || fail "the sweep did not play 8 cases of 3 bouts"
"$tool" bouts --seed 4242 --count 3 --sweep "$work/sweep" --jobs 2 | grep -q '^case 8 of 8:$' || fail "sweep table"

# Hostile sweep files: refused with exit 2 and the line named, never a crash.
i=0
while IFS='|' read -r content message; do
  i=$((i + 1))
  printf "$content" > "$work/bad$i"
  expect 2 err "$message" -- "$tool" bouts --seed 1 --count 1 --sweep "$work/bad$i"
done <<'CASES'
rounds 12\n|no pairings in the file and no --a and --b
pairings 1:2\nspeed 3\n|line 2: unknown key
pairings 1:2\npairings 3:4\n|line 2: pairings given twice
pairings 1:1\n|line 1: '1:1': a pairing is A:B
pairings 1:2500\n|line 1: '1:2500'
pairings -1:2\n|line 1: '-1:2'
pairings 1:2\nrounds 13\n|line 2: '13': rounds are 1..12
pairings 1:2\nrounds 99999999999999999999999\n|line 2: '9999
pairings 1:2\npaces 0\n|line 2: '0': paces are 1..3
pairings 1:2\norders 0,0\n|line 2: '0,0': orders are S,G,C
pairings 1:2\norders 0,0,0,\n|line 2: '0,0,0,'
pairings 1:2\norders 0,,1\n|line 2
pairings\n|line 1: pairings without values
pairings 1:2\x00\n|line 1
\xff\xfe pairings 1:2\n|line 1: unknown key
CASES
# Too many combinations, and too many bouts.
{ printf 'pairings'; for b in $(seq 1 200); do printf ' 0:%d' "$b"; done
  printf '\nrounds 1 2 3 4 5 6 7 8 9 10 11 12\norders 0,0,0 1,1,1 2,2,2 0,1,2 2,1,0\n'; } > "$work/many"
expect 2 err 'combinations, more than 10000' -- "$tool" bouts --seed 1 --count 1 --sweep "$work/many"
printf 'pairings 1:2 3:4 5:6 7:8 9:10 11:12 13:14 15:16 17:18 19:20 21:22\n' > "$work/eleven"
expect 2 err 'more than 100000000 bouts' -- "$tool" bouts --seed 1 --count 10000000 --sweep "$work/eleven"
head -c 70000 /dev/zero | tr '\0' '#' > "$work/big"
expect 1 err 'cannot be read' -- "$tool" bouts --seed 1 --count 1 --sweep "$work/big"
expect 1 err 'cannot be read' -- "$tool" bouts --seed 1 --count 1 --sweep "$work"
expect 1 err 'cannot be read' -- "$tool" bouts --seed 1 --count 1 --sweep /dev/zero

[ "$failures" -eq 0 ] || { echo "tool_cli_test: $failures failures" >&2; exit 1; }
echo "tool_cli_test: help, version, exit codes and the balance lab as they should be"
