#!/bin/sh
# Rewrites the golden slots from the golden careers: run it after an intended change of the game's
# behaviour, look at what changed (varnel-tool save-dump), and commit the new slots together with the
# change, saying why they moved. The must-fail scripts are not run: they compare, never write.
#   tests/e2e/regenerate.sh [VARNEL_PLAY]   (default: build-test/game/varnel-play)
set -e
here=$(cd "$(dirname "$0")" && pwd)
play=${1:-$here/../../build-test/game/varnel-play}
status=0
for script in "$here"/*.play; do
    VARNEL_UPDATE_GOLDEN=1 "$play" "$script" || status=1
done
exit $status
