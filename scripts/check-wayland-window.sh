#!/usr/bin/env bash
# The window under a real Wayland compositor, weston's headless back end, with Qt's Wayland
# platform (qt6-wayland), as a user on a Wayland desktop starts it (no QT_QPA_PLATFORM):
#   1. it opens on Wayland with the menu entry's app ID (io.github.tredbox.Tredbox, read
#      from the client's own protocol log) on the main window, the advanced dialog
#      (--open-advanced, the button's test hook) and the standard dialog (--open-standard),
#      each with its fixed size as both its least and greatest size; the search (--search, the button's test hook) finds the
#      virtual foot switch and the selection reads its pedals (the demo's trace has
#      commands 144, 145 and 149), and it ends with exit code 0;
#   2. with a stale WAYLAND_DISPLAY beside a working X server (Xvfb) it opens on X;
#   3. with only the stale WAYLAND_DISPLAY it ends with exit code 1 and its own message.
#   bash scripts/check-wayland-window.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
program=$PWD/$dir/tredbox
if [ ! -x "$program" ]; then
  echo "no $program: build it first" >&2
  exit 1
fi
bash scripts/install-packages.sh weston qt6-wayland xvfb

app_id=io.github.tredbox.Tredbox
work=$(mktemp -d)
weston_pid=
xvfb_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check-wayland-window: FAILED: $*" >&2
  for f in "$work"/run/err "$work"/weston.log; do
    if [ -s "$f" ]; then
      echo "--- the last lines of $(basename "$f"):" >&2
      grep -v '^\[' "$f" | tail -n 15 >&2 || tail -n 15 "$f" >&2
    fi
  done
  exit 1
}

# A session of its own: the runtime folder the compositor's socket goes into.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=wayland-tredbox
weston --backend=headless-backend.so --socket=$socket --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston made no socket"

# Runs the window program in a fresh folder ($work/run) with the environment given, on
# the demo: search once shown (then the options in $extra), close after a while. Sets $rc.
extra=
run() {
  # One window per user: while another copy runs (another test of this machine), this
  # one would only say so and end. Wait for it a while, then say why.
  for _ in $(seq 120); do
    pgrep -u "$(id -u)" -x tredbox >/dev/null || break
    sleep 0.5
  done
  if pgrep -u "$(id -u)" -x tredbox >/dev/null; then fail "another tredbox of this user is still running"; fi
  rm -rf "$work/run"
  mkdir "$work/run"
  rc=0
  (cd "$work/run" && env "$@" "$program" --simulate --trace="$work/run/trace.jsonl" --search $extra --quit-after=3000 \
    >"$work/run/out" 2>"$work/run/err") || rc=$?
}
# Whether the demo's trace has a request with command $1 (hex).
sent() { grep -qE "\"request\": ?\"00$1" "$work/run/trace.jsonl"; }

# The client's requests for each of its windows (xdg_toplevel@N), as the protocol log
# of the last run has them.
requests() { grep -o "xdg_toplevel@[0-9]*\.$1([^)]*)" "$work/run/err" | sort -u; }
# Each least ($1 = min) or greatest ($1 = max) size a window asked for, in order.
sizes() { grep -o "xdg_toplevel@[0-9]*\.set_$1_size([^)]*)" "$work/run/err" | sed "s/set_$1_size/size/"; }
# The main window and the dialog $1 had the menu entry's app ID, and each its fixed size
# as both its least and greatest size: a compositor that draws the frame offers no
# maximise for such a window.
fixed_size_windows_with_app_id() {
  local toplevels
  toplevels=$(requests set_title | grep -c .) || true
  [ "$toplevels" -eq 2 ] || fail "the main window and $1 made $toplevels windows on Wayland, not 2"
  [ "$(requests set_app_id | grep -c "(\"$app_id\")")" -eq 2 ] ||
    fail "not every window's app ID is $app_id: $(requests set_app_id | tr '\n' ' ')"
  # (A dialog whose size follows its contents gives each new size as both, in turn.)
  [ "$(sizes min)" = "$(sizes max)" ] ||
    fail "a window's least and greatest size differ: $(sizes min | tr '\n' ' ') / $(sizes max | tr '\n' ' ')"
  [ "$(sizes min | cut -d. -f1 | sort -u | grep -c .)" -eq 2 ] || fail "not every window with $1 gave its fixed size"
}

echo "-- the window on Wayland (weston, headless)"
# With the left pedal's advanced dialog open over it.
extra=--open-advanced=0
run WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client
extra=
[ "$rc" -eq 0 ] || fail "the window program ended with $rc on Wayland"
fixed_size_windows_with_app_id "the advanced dialog"
grep -q "wl_shm" "$work/run/err" || fail "the window drew nothing on Wayland"
for command in 90 91 95; do
  sent $command || fail "the search did not reach the virtual foot switch (no command 0x$command in the trace)"
done
[ -s "$work/run/Tredbox.log" ] || fail "the window wrote no log"

echo "-- the standard dialog on Wayland"
extra=--open-standard=1
run WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client
extra=
[ "$rc" -eq 0 ] || fail "the window program ended with $rc on Wayland with the standard dialog"
fixed_size_windows_with_app_id "the standard dialog"

echo "-- a stale WAYLAND_DISPLAY beside an X server: the window opens on X"
# Xvfb takes a free display number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/xvfb.display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/xvfb.display" ] && break
  sleep 0.1
done
display_number=$(head -n 1 "$work/xvfb.display")
[ -n "$display_number" ] || fail "Xvfb did not start"
run WAYLAND_DISPLAY=wayland-gone DISPLAY=":$display_number"
[ "$rc" -eq 0 ] || fail "the window program ended with $rc instead of opening on X"
sent 95 || fail "the window on X did not read the pedals"

echo "-- only a stale WAYLAND_DISPLAY: the program's own message, exit code 1"
run WAYLAND_DISPLAY=wayland-gone
[ "$rc" -eq 1 ] || fail "the window program ended with $rc, not 1"
grep -q "^tredbox: no display to open the window on:" "$work/run/err" || fail "no message of the program's own"
grep -q "Wayland (WAYLAND_DISPLAY=wayland-gone): nothing answers at $XDG_RUNTIME_DIR/wayland-gone" "$work/run/err" ||
  fail "the message does not name the Wayland socket tried"

echo "The window on Wayland passed."
