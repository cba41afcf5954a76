#!/usr/bin/env bash
# Saves pictures of the demo (a virtual foot switch, searched and selected) without a
# display: the main window, and the advanced dialog of the right pedal, whose key series
# opens it on its last tab, each in Japanese and in English.
#   scripts/screenshot.sh [BUILD_DIR] [PICTURE] [DIALOG_PICTURE] [ENGLISH_PICTURE] [ENGLISH_DIALOG_PICTURE]
# Each picture names its language (--lang), so the language chosen in the window's menu on
# this machine changes none of them.
# Builds the program first if the build directory has none.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
picture=${2:-docs/main-window.png}
dialog_picture=${3:-docs/advanced-dialog.png}
english_picture=${4:-docs/main-window-english.png}
english_dialog_picture=${5:-docs/advanced-dialog-english.png}
if [ ! -x "$build/tredbox" ] && [ ! -x "$build/src/ui/tredbox" ]; then
  bash scripts/build.sh "$build" >/dev/null
fi
program="$build/tredbox"
[ -x "$program" ] || program="$build/src/ui/tredbox"
absolute() { mkdir -p "$(dirname "$1")" && echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
picture=$(absolute "$picture")
dialog_picture=$(absolute "$dialog_picture")
english_picture=$(absolute "$english_picture")
english_dialog_picture=$(absolute "$english_dialog_picture")
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
# The program writes its log into the working directory; keep it out of the tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The built-in demo presses its pedals in turn, so the picture shows whichever pedal is
# down at that moment in red (or none).
for language in ja en; do
  if [ "$language" = ja ]; then window=$picture dialog=$dialog_picture
  else window=$english_picture dialog=$english_dialog_picture; fi
  QT_QPA_PLATFORM=offscreen "$program" --simulate --lang=$language --search --quit-after=700 \
    --screenshot="$window" 2>/dev/null
  echo "saved $window"
  QT_QPA_PLATFORM=offscreen "$program" --simulate --lang=$language --search --open-advanced=2 --quit-after=700 \
    --screenshot="$dialog" 2>/dev/null
  echo "saved $dialog"
done
