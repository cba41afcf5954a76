#!/usr/bin/env bash
# Saves pictures of the demo (a virtual foot switch, searched and selected) without a
# display: the main window, the advanced dialog of the right pedal, whose key series opens
# it on its last tab, and the main window in English.
#   scripts/screenshot.sh [BUILD_DIR] [PICTURE] [DIALOG_PICTURE] [ENGLISH_PICTURE]
# Each picture names its language (--lang), so the language chosen in the window's menu on
# this machine changes none of them.
# Builds the program first if the build directory has none.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
picture=${2:-docs/main-window.png}
dialog_picture=${3:-docs/advanced-dialog.png}
english_picture=${4:-docs/main-window-english.png}
if [ ! -x "$build/tredbox" ] && [ ! -x "$build/src/ui/tredbox" ]; then
  bash scripts/build.sh "$build" >/dev/null
fi
program="$build/tredbox"
[ -x "$program" ] || program="$build/src/ui/tredbox"
mkdir -p "$(dirname "$picture")" "$(dirname "$dialog_picture")" "$(dirname "$english_picture")"
picture=$(cd "$(dirname "$picture")" && pwd)/$(basename "$picture")
dialog_picture=$(cd "$(dirname "$dialog_picture")" && pwd)/$(basename "$dialog_picture")
english_picture=$(cd "$(dirname "$english_picture")" && pwd)/$(basename "$english_picture")
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
# The program writes its log into the working directory; keep it out of the tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The built-in demo presses its pedals in turn, so the picture shows whichever pedal is
# down at that moment in red (or none).
QT_QPA_PLATFORM=offscreen "$program" --simulate --lang=ja --search --quit-after=700 --screenshot="$picture" 2>/dev/null
echo "saved $picture"
QT_QPA_PLATFORM=offscreen "$program" --simulate --lang=ja --search --open-advanced=2 --quit-after=700 \
  --screenshot="$dialog_picture" 2>/dev/null
echo "saved $dialog_picture"
QT_QPA_PLATFORM=offscreen "$program" --simulate --lang=en --search --quit-after=700 --screenshot="$english_picture" 2>/dev/null
echo "saved $english_picture"
