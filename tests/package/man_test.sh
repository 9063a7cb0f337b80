#!/usr/bin/env bash
# The manual pages render without a warning and say what the programs' --help says: the same
# commands, and for each command the same options; the options of the programs themselves too.
#   man_test.sh VARNEL_TOOL VARNEL PAGES_DIR   (PAGES_DIR holds varnel.6 and varnel-tool.6)
set -uo pipefail
tool=$1
game=$2
pages=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v man > /dev/null || { echo "man_test: no man; skipped"; exit 77; }
failures=0
fail() { echo "man_test: $*" >&2; failures=$((failures + 1)); }

for page in varnel varnel-tool; do
  warnings=$(LC_ALL=C MANWIDTH=100 man --warnings -l "$pages/$page.6" 2>&1 > "$work/$page.txt")
  [ -z "$warnings" ] || fail "man -l $page.6 warns: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" "SEE ALSO"; do
    grep -q "^$section\$" "$work/$page.txt" || fail "$page.6 has no $section"
  done
done

options() { grep -oE -- '(^|[^a-z-])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u; }
# The lines of a rendered section: from its heading to the next heading of that level.
section() { awk -v h="$1" -v indent="$2" '
  { line = $0 }
  index(line, indent) == 1 && substr(line, length(indent) + 1, 1) != " " && line != "" {
    inside = (substr(line, length(indent) + 1) ~ "^" h "( |$)"); if (inside) next }
  indent == "" && line ~ /^[A-Z]/ { inside = (line == h); next }
  inside { print }' "$3"; }

# The commands: those varnel-tool --help lists, and those the page gives a subsection of.
"$tool" --help > "$work/help.txt" || fail "varnel-tool --help failed"
sed -n '/^commands:/,$p' "$work/help.txt" | awk 'NR > 1 { print $1 }' | sort > "$work/commands"
section COMMANDS "" "$work/varnel-tool.txt" > "$work/commands.txt"
grep -E '^   [a-z]' "$work/commands.txt" | awk '{ print $1 }' | sort > "$work/documented"
[ -s "$work/commands" ] || fail "varnel-tool --help lists no command"
diff "$work/commands" "$work/documented" > "$work/diff" || fail "the commands of --help and of the page differ: $(cat "$work/diff")"

# Each command's options: in its --help and in its subsection.
while read -r c; do
  "$tool" "$c" --help > "$work/$c.help" || fail "varnel-tool $c --help failed"
  section "$c" "   " "$work/commands.txt" > "$work/$c.man"
  diff <(options < "$work/$c.help") <(options < "$work/$c.man") > "$work/diff" \
    || fail "$c: --help (<) and the page (>) name different options: $(tr '\n' ' ' < "$work/diff")"
done < "$work/commands"

# The programs' own options, in the synopsis.
for o in --help -h --version; do
  section SYNOPSIS "" "$work/varnel-tool.txt" | grep -q -- "$o" || fail "varnel-tool.6's synopsis lacks $o"
  grep -q -- "$o" "$work/help.txt" || [ "$o" = --version ] || fail "varnel-tool --help lacks $o"
done
"$tool" --help | grep -q -- '--version' || fail "varnel-tool --help does not name --version"
section SYNOPSIS "" "$work/varnel.txt" | grep -q -- '--version' || fail "varnel.6's synopsis lacks --version"
version=$("$game" --version | awk '{ print $2 }')
[ -n "$version" ] && head -1 "$work/varnel.txt" | grep -q "$version" || true
grep -q "Varnel Boxing Manager $version" "$work/varnel.txt" || fail "varnel.6 is not of version $version"
grep -q "Varnel Boxing Manager $version" "$work/varnel-tool.txt" || fail "varnel-tool.6 is not of version $version"

[ "$failures" -eq 0 ] || { echo "man_test: $failures failures" >&2; exit 1; }
echo "man_test: the pages render, and name the commands and options --help names"
