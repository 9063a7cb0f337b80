#!/usr/bin/env bash
# The Debian package, built from this build tree with CPack: named varnel_VERSION_ARCH.deb, lintian
# finds no error or warning, the metainfo and the desktop entry validate, the manual pages render. Then
# it is installed with dpkg into a root of its own (its own dpkg database, so the machine's packages
# are untouched), the installed tool and game are run from there, the game played read-only as an
# ordinary user keeps the player's files in the user's data folder, and `dpkg -r` leaves nothing behind
# in the root while the player's files stay.
#   package_test.sh BUILD_DIR SOURCE_DIR VARNEL_PLAY VERSION [SHOT.png]
# With SHOT.png (and xvfb-run), the installed game's launcher is also shown in a window and pictured.
set -euo pipefail
build=$1
source=$2
play=$3
version=$4
shot=${5:-}
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "package_test: $*" >&2; exit 1; }
skip() { echo "package_test: $*; skipped" >&2; exit 77; }

for program in cpack dpkg dpkg-deb lintian appstreamcli desktop-file-validate man; do
  command -v "$program" > /dev/null || skip "no $program (scripts/install-deps installs it)"
done
[ "$(id -u)" -eq 0 ] || skip "dpkg installs into a root of its own only as root"
command -v setpriv > /dev/null || skip "no setpriv to play as an ordinary user"

# --- The package -----------------------------------------------------------------------------------
arch=$(dpkg --print-architecture)
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/out/varnel_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"
[ "$(dpkg-deb -f "$deb" Package)" = varnel ] || fail "the package is not called varnel"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2-2.0-0 libpng16-16 libjpeg62-turbo libvorbisfile3; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

# lintian: no error, no warning (the informational tags are printed for the log).
lintian --info --display-info --pedantic "$deb" > "$work/lintian.txt" 2>&1 || true
grep -v '^running with root privileges' "$work/lintian.txt" | grep -E '^[IPX]:' || true
if grep -qE '^(E|W):' "$work/lintian.txt"; then
  grep -E '^(E|W):' "$work/lintian.txt" >&2
  fail "lintian reports errors or warnings"
fi

# --- Installed into a root of its own --------------------------------------------------------------
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: > "$root/var/lib/dpkg/status"
# The libraries it depends on are the machine's own, not the private root's.
dpkg --root="$root" --force-depends -i "$deb" > "$work/dpkg-i.log" 2>&1 \
  || { cat "$work/dpkg-i.log" >&2; fail "dpkg -i failed"; }
before=$(cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort)

usr=$root/usr
game=$usr/lib/games/varnel
for f in games/varnel games/varnel-tool lib/games/varnel/varnel lib/games/varnel/varnel-tool \
         share/games/varnel/gfx/menu.jpg share/games/varnel/snd/click.ogg share/games/varnel/data/languages.ini \
         share/applications/varnel.desktop share/icons/hicolor/64x64/apps/varnel.png \
         share/metainfo/org.varnel_game.BoxingManager.metainfo.xml share/man/man6/varnel.6.gz \
         share/man/man6/varnel-tool.6.gz share/doc/varnel/copyright share/doc/varnel/changelog.gz; do
  [ -e "$usr/$f" ] || fail "the package did not install usr/$f"
done
[ "$(readlink -f "$usr/games/varnel")" = "$(readlink -f "$game/varnel")" ] || fail "usr/games/varnel does not lead to the game"
for folder in gfx snd data; do
  [ "$(readlink -f "$game/$folder")" = "$(readlink -f "$usr/share/games/varnel/$folder")" ] \
    || fail "the game's $folder/ does not lead to usr/share/games/varnel/$folder"
done
! find "$usr/share" -type f -exec file {} + | grep -q ELF || fail "a program under usr/share"

appstreamcli validate --no-net "$usr/share/metainfo/org.varnel_game.BoxingManager.metainfo.xml" > "$work/appstream.txt" 2>&1 \
  || { cat "$work/appstream.txt" >&2; fail "the metainfo does not validate"; }
desktop-file-validate "$usr/share/applications/varnel.desktop" || fail "the desktop entry does not validate"
grep -q '<launchable type="desktop-id">varnel.desktop</launchable>' "$usr/share/metainfo/"*.xml \
  || fail "the metainfo does not launch the desktop entry"
for page in varnel varnel-tool; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/$page.6.gz" 2>&1 > "$work/$page.txt") || true
  [ -z "$warnings" ] || fail "man $page: $warnings"
  grep -q "^NAME" "$work/$page.txt" || fail "man $page does not render"
done
zcat "$usr/share/doc/varnel/changelog.gz" | head -1 | grep -q "^varnel ($version) " || fail "the changelog is not of $version"

# Every path beside the game's own data folders is the player's, in the user's data folder.
home=$work/home
mkdir -p "$home"
cp "$source/tests/install/installed_run.play" "$work/run.play"
chmod -R a-w "$usr"
chmod 777 "$home"
chmod 644 "$work/run.play"
chmod 755 "$root" "$root/var" "$root/var/lib"
as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups env -u XDG_DATA_HOME HOME="$home" ASAN_OPTIONS=detect_leaks=0)
"${as_player[@]}" "$usr/games/varnel" --version | grep -qx "varnel $version" || fail "varnel --version"
"${as_player[@]}" "$usr/games/varnel-tool" --version | grep -qx "varnel-tool $version" || fail "varnel-tool --version"
# The installed tool finds the installed data: a world, and a few bouts of the lab.
"${as_player[@]}" "$usr/games/varnel-tool" world --seed 7 > "$work/world.json" || fail "the installed varnel-tool made no world"
grep -q '"seed":7' "$work/world.json" || fail "the installed varnel-tool's world is not of seed 7"
"${as_player[@]}" "$usr/games/varnel-tool" bouts --seed 7 --a 1 --b 2 --count 4 --jobs 2 --format csv > "$work/bouts.csv" \
  || fail "the installed varnel-tool played no bouts"
[ "$(wc -l < "$work/bouts.csv")" -eq 5 ] || fail "the installed varnel-tool's csv: $(cat "$work/bouts.csv")"
"${as_player[@]}" "$play" --folder "$game" "$work/run.play" || fail "the installed game did not play"
[ -f "$home/.local/share/varnel/prefs" ] || fail "the prefs are not in the user's data folder"
[ -d "$home/.local/share/varnel/save" ] || fail "no save folder in the user's data folder"
[ ! -e "$game/prefs" ] || fail "the prefs were written beside the installed program"
if [ -n "$shot" ]; then
  if command -v xvfb-run > /dev/null; then
    printf 'clock 5150\nframes 3\nshot %s\nquit\nframes 1\n' "$work/shot.png" > "$work/shot.play"
    chmod 644 "$work/shot.play"
    chmod 777 "$work"
    "${as_player[@]}" xvfb-run -a "$play" --window --folder "$game" "$work/shot.play" || fail "no window for the installed game"
    [ -s "$work/shot.png" ] || fail "no picture of the installed game's launcher"
    cp "$work/shot.png" "$shot"
    chmod 755 "$work"
  fi
fi
after=$(cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort)
[ "$before" = "$after" ] || fail "playing changed the installed files: $(diff <(echo "$before") <(echo "$after") | head)"

# --- Removed ---------------------------------------------------------------------------------------
chmod -R u+w "$usr"
dpkg --root="$root" -r varnel > "$work/dpkg-r.log" 2>&1 || { cat "$work/dpkg-r.log" >&2; fail "dpkg -r failed"; }
left=$(cd "$root" && find . -mindepth 1 -path ./var -prune -o -print)
[ -z "$left" ] || fail "dpkg -r left files behind: $left"
left=$(cd "$root/var" && find . -mindepth 1 -path ./lib/dpkg -prune -o -print | grep -v '^./lib$' || true)
[ -z "$left" ] || fail "dpkg -r left files behind in var: $left"
[ -f "$home/.local/share/varnel/prefs" ] || fail "removing the package took the player's prefs"
echo "package_test: $(basename "$deb") lints clean, installs, plays read-only, removes without a trace"
