#!/usr/bin/env bash
# tredbox.exe under Wine on a virtual X display (Xvfb), used the way a person uses it and
# driven with xdotool: the demo opens, the search button finds the virtual foot switch, the
# selection (made by itself, one foot switch) reads its pedals, Set 2 sends command 153 for
# two pedals, and File > Exit ends the program. The demo's request trace shows each step.
# With PICTURE it also saves the main window as Wine shows it once the pedals are read.
#   bash scripts/check-windows-window.sh [BUILD_DIR [PICTURE]]
# BUILD_DIR (default build-windows) holds tredbox.exe (scripts/build-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}
picture=${2:-}
program=$PWD/$dir/tredbox.exe
if [ ! -f "$program" ]; then
  echo "no $program: build it with scripts/build-windows.sh first" >&2
  exit 1
fi
if [ -n "$picture" ]; then
  mkdir -p "$(dirname "$picture")"
  picture=$(cd "$(dirname "$picture")" && pwd)/$(basename "$picture")
fi
# xwd and netpbm read the window's pixels: the script finds the controls it clicks by their
# colour, and saves the picture. Wine draws the Japanese texts with the host's fonts.
bash scripts/install-packages.sh wine64 xvfb xdotool x11-apps netpbm fonts-ipafont-gothic

export WINEPREFIX=$PWD/$dir/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DISPLAY
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

work=$(mktemp -d)
trace=$work/trace.jsonl
xvfb_pid=
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  "$wineserver" -k >/dev/null 2>&1 || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "tredbox.exe under Wine: $*" >&2
  if [ -f "$trace" ]; then
    echo "the trace's last lines:" >&2
    tail -n 3 "$trace" >&2
  fi
  exit 1
}

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== Wine prefix"
  "$wine" wineboot --init >/dev/null 2>&1
  "$wineserver" -w
fi

# A display of its own: Xvfb takes a free number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

# Requests of the trace: {"device": 1, "request": "00<command><data>..."} in lower-case hex.
requests_of() { grep -c "\"request\":\"00$1" "$trace" 2>/dev/null || true; }
# Waits up to $2 seconds (the machine may be busy) until the trace has a request $1.
wait_for_request() {
  local command=$1 seconds=$2
  for _ in $(seq $((seconds * 5))); do
    [ "$(requests_of "$command")" -gt 0 ] && return 0
    sleep 0.2
  done
  return 1
}

# The window's pixels as plain PPM (text: width, height, then r g b of each pixel).
snapshot() { xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtoplainpnm >"$work/window.ppm"; }
# The first pixel of colour R G B, row by row: "x y".
first_pixel() {
  awk -v r="$1" -v g="$2" -v b="$3" '
    { for (i = 1; i <= NF; i++) v[n++] = $i }
    END {
      w = v[1]; h = v[2]
      for (p = 0; p < w * h; p++)
        if (v[4 + 3 * p] == r && v[5 + 3 * p] == g && v[6 + 3 * p] == b) { print p % w, int(p / w); exit }
    }' "$work/window.ppm"
}
# The runs of colour R G B in row Y: "start end" each, left to right.
runs_in_row() {
  awk -v r="$1" -v g="$2" -v b="$3" -v y="$4" '
    { for (i = 1; i <= NF; i++) v[n++] = $i }
    END {
      w = v[1]; start = -1
      for (x = 0; x <= w; x++) {
        p = y * w + x
        on = x < w && v[4 + 3 * p] == r && v[5 + 3 * p] == g && v[6 + 3 * p] == b
        if (on && start < 0) start = x
        if (!on && start >= 0) { print start, x - 1; start = -1 }
      }
    }' "$work/window.ppm"
}
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

echo "== tredbox.exe --simulate under Wine and Xvfb"
started=$(date +%s)
(cd "$work" && exec "$wine" "$program" --simulate --trace=trace.jsonl >"$work/out" 2>"$work/err") &
program_pid=$!
# Asked again until it shows: Wine makes and destroys windows of its own while the program
# starts, and a search that meets one as it goes ends with an X error (BadWindow).
window=
while [ -z "$window" ]; do
  [ $(($(date +%s) - started)) -lt 180 ] || fail "no main window within 3 minutes"
  window=$(xdotool search --onlyvisible --name 'VELKIN Tredbox QX7' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] || sleep 0.5
done
sleep 2  # the first paint
echo "main window open after $(($(date +%s) - started)) s"

# Where the controls are: the light green of the firmware label (at 12, 514 in the window's
# client area, inside a one-pixel frame) fixes the client area's origin in Wine's window;
# the rest of the layout is fixed in pixels (form_main.cpp).
snapshot
read -r gx gy < <(first_pixel 128 255 128) || fail "the firmware version label is not on the screen"
ox=$((gx - 13))
oy=$((gy - 515))

[ "$(requests_of 90)" -eq 0 ] || fail "the demo talked to the foot switch before the search"
click_at $((ox + 504 + 122)) $((oy + 10 + 18))   # "フットスイッチ検索" (search)
wait_for_request 90 60 || fail "the search button did not reach the virtual foot switch (no 144)"
wait_for_request 91 60 || fail "the search did not identify the foot switch (no 145)"
# One foot switch: selected by itself, then its three pedals are read and polling starts.
wait_for_request 96 60 || fail "the pedals were not read (no poll after the selection)"
[ "$(requests_of 95)" -eq 3 ] || fail "the selection read $(requests_of 95) pedals (command 149), not 3"
echo "search: the virtual foot switch found; selection: 3 pedals read"

if [ -n "$picture" ]; then
  sleep 1
  xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$picture"
  echo "saved $picture"
fi

# Set 2: the three Set buttons are the last light green runs of the row five pixels
# below their top (above their texts).
snapshot
mapfile -t runs < <(runs_in_row 128 255 128 $((oy + 553)))
((${#runs[@]} >= 3)) || fail "the Set buttons are not where the layout puts them"
read -r s2_start s2_end <<<"${runs[${#runs[@]} - 2]}"
click_at $(((s2_start + s2_end) / 2)) $((oy + 563))
wait_for_request 9902 30 || fail "Set 2 did not send 153 with 2 pedals"
echo "Set 2: 153 sent with 2 pedals"

# File > Exit, from the keyboard as its mnemonics offer: Alt+F, then X. (Real key events
# through XTEST: programs may ignore the synthetic ones sent to a window.)
timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+f
sleep 1
xdotool key x
code=0
for _ in $(seq 150); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$program_pid" 2>/dev/null && fail "File > Exit did not end the program"
wait "$program_pid" || code=$?
program_pid=
[ "$code" -eq 0 ] || fail "the program ended with $code"
tail -n 1 "$trace" | grep -q '"final".*"pedals":2' || fail "the foot switch was not left with 2 pedals"
echo "File > Exit: the program ended (exit code 0), the foot switch left with 2 pedals"
