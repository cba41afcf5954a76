#!/usr/bin/env bash
# The window as a screen reader reads it: AT-SPI over D-Bus, the interface Orca reads, in a
# D-Bus session of its own (dbus-run-session) with the accessibility bus of Debian's
# at-spi2-core, and the demo window on an X server of its own (Xvfb, Qt's xcb platform,
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). scripts/screen-reader-walk.py (pyatspi) walks the
# window before and after a search pressed through the button's action, and waits for the
# name change of a pedal the virtual foot switch presses (see that script).
#   bash scripts/check-screen-reader.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
program=$PWD/$dir/tredbox
if [ ! -x "$program" ]; then
  echo "no $program: build it first" >&2
  exit 1
fi
bash scripts/install-packages.sh at-spi2-core python3-pyatspi dbus xvfb xauth

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check-screen-reader: FAILED: $*" >&2
  if [ -s "$work/run/window.err" ]; then
    echo "--- the last lines the window program wrote:" >&2
    tail -n 15 "$work/run/window.err" >&2
  fi
  exit 1
}

# Xvfb takes a free display number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/xvfb.display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/xvfb.display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.1
done
display_number=$(head -n 1 "$work/xvfb.display")
[ -n "$display_number" ] || fail "Xvfb gave no display number"

# The program runs under a name of its own, so that the single-instance guard lets it start
# beside a Tredbox window the user has open, and this check never meets that one.
cp "$program" "$work/tredbox-screen-reader-check"
mkdir "$work/run"
mkdir -m 700 "$work/runtime"
echo "-- the window read through AT-SPI (demo, Xvfb :$display_number)"
rc=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
  DISPLAY=":$display_number" XDG_RUNTIME_DIR="$work/runtime" \
  timeout -k 10 180 dbus-run-session -- /usr/bin/python3 scripts/screen-reader-walk.py \
  "$work/tredbox-screen-reader-check" "$work/run" "${@:2}" || rc=$?
[ "$rc" -ne 124 ] || fail "the walk did not end within 180 s"
[ "$rc" -eq 0 ] || fail "the window does not read right through AT-SPI (see above)"
echo "The window reads right through AT-SPI."
