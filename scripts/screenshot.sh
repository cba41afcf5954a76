#!/usr/bin/env bash
# Saves a picture of the main window in the demo (a virtual foot switch, searched and
# selected) without a display: scripts/screenshot.sh [BUILD_DIR] [PICTURE]
# Builds the program first if the build directory has none.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
picture=${2:-docs/main-window.png}
if [ ! -x "$build/tredbox" ] && [ ! -x "$build/src/ui/tredbox" ]; then
  bash scripts/build.sh "$build" >/dev/null
fi
program="$build/tredbox"
[ -x "$program" ] || program="$build/src/ui/tredbox"
mkdir -p "$(dirname "$picture")"
picture=$(cd "$(dirname "$picture")" && pwd)/$(basename "$picture")
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
# The program writes its log into the working directory; keep it out of the tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The built-in demo presses its pedals in turn, so the picture shows whichever pedal is
# down at that moment in red (or none).
QT_QPA_PLATFORM=offscreen "$program" --simulate --search --quit-after=700 --screenshot="$picture" 2>/dev/null
echo "saved $picture"
