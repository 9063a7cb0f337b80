#!/usr/bin/env bash
# Installs the game into a temporary prefix, makes the installed folder read-only and plays it there
# headless: the player's files must land in the user's data folder, not beside the program.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null
cmake --install "$build" --prefix "$prefix" --component play_test > /dev/null

fail() { echo "install_test: $*" >&2; exit 1; }
game=$prefix/lib/varnel
for f in bin/varnel lib/varnel/varnel lib/varnel/gfx/menu.jpg lib/varnel/snd/click.ogg \
         lib/varnel/data/languages.ini share/applications/varnel.desktop \
         share/icons/hicolor/64x64/apps/varnel.png; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
[ "$(readlink -f "$prefix/bin/varnel")" = "$(readlink -f "$game/varnel")" ] || fail "bin/varnel does not lead to the game"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/varnel.desktop" || fail "the desktop entry does not validate"
fi

home=$work/home
mkdir -p "$home"
cp "$source/tests/install/installed_run.play" "$work/run.play"
chmod -R a-w "$prefix"
chmod 777 "$home"
chmod 644 "$work/run.play"
run=(env -u XDG_DATA_HOME HOME="$home" ASAN_OPTIONS=detect_leaks=0 "$game/varnel-play" --folder "$game" "$work/run.play")
if [ "$(id -u)" -eq 0 ]; then
  # Root writes anywhere: play as an ordinary user, for whom the installed folder is read-only.
  command -v setpriv > /dev/null || { echo "install_test: no setpriv to drop root; skipped"; exit 77; }
  setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}"
else
  "${run[@]}"
fi
[ -f "$home/.local/share/varnel/prefs" ] || fail "the prefs are not in the user's data folder"
[ -d "$home/.local/share/varnel/save" ] || fail "no save folder in the user's data folder"
[ ! -e "$game/prefs" ] || fail "the prefs were written beside the installed program"
echo "install_test: installed, played read-only, the player's files are in the user's data folder"
