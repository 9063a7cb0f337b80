#!/bin/sh
# Every screen of the shots scripts in each of the four languages: each script of this folder runs
# once per language, with the language put in its prefs line, and writes its pictures to
# shots/en/, shots/de/, shots/fr/ and shots/es/ instead of shots/.
#   xvfb-run -a -s "-screen 0 1024x768x24" tools/shots/languages.sh build/game/varnel-play [SCRIPT...]
# LANGUAGES="de fr" takes only those (of en de fr es).
set -eu
languages=${LANGUAGES:-en de fr es}
play=${1:?usage: languages.sh VARNEL-PLAY [SCRIPT...]}
shift
here=$(dirname "$0")
[ $# -gt 0 ] || set -- "$here"/*.play
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for script in "$@"; do
    name=$(basename "$script" .play)
    case $name in *_de) continue ;; esac  # the German front door is front_door in German
    for lang in $languages; do
        case $lang in en) index=0 ;; de) index=1 ;; fr) index=2 ;; es) index=3 ;; *) echo "no language $lang" >&2; exit 2 ;; esac
        mkdir -p "shots/$lang"
        # The prefs line names the language by field or by its byte (offset 8).
        # Expectations of drawn texts name the English ones: they hold in English only.
        drop='^$'
        [ "$lang" = en ] || drop='^expect \(not-\)\?drawn '
        sed -e "/$drop/d" -e "/^prefs /{/language=/s/language=[0-9]*/language=$index/;/language=/!{/ [a-z-]*=/s/\$/ language=$index/;/ [a-z-]*=/!s/\$/ 8=$index/}}" \
            -e "s|^shot shots/|shot shots/$lang/|" "$script" > "$scratch/$name-$lang.play"
        if ! "$play" --window "$scratch/$name-$lang.play" > "$scratch/log" 2>&1; then
            echo "$name ($lang) failed:" >&2
            grep -v "ALSA\|LeakSanitizer\|leak\|#[0-9]\|^$\|SUMMARY" "$scratch/log" >&2 || true
            status=1
        fi
    done
done
exit $status
