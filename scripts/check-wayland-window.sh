#!/usr/bin/env bash
# The window under a real Wayland compositor, weston's headless back end, with Qt's Wayland
# platform (qt6-wayland), as a user on a Wayland desktop starts it (no QT_QPA_PLATFORM):
#   1. it opens on Wayland with the menu entry's app ID (io.github.tredbox.Tredbox, read
#      from the client's own protocol log) on the main window, the advanced dialog
#      (--open-advanced, the button's test hook) and the standard dialog (--open-standard),
#      each with its fixed size as both its least and greatest size; the search (--search, the button's test hook) finds the
#      virtual foot switch and the selection reads its pedals (the demo's trace has
#      commands 144, 145 and 149), and it ends with exit code 0;
#   2. weston draws no frame, so the windows draw their own title bar, without a maximise
#      box, in place of Qt's frame (which has one): each window shows pictures exactly of its
#      own size (Qt's frame would lie around it), and in a screenshot of the desktop the main
#      window takes exactly its own size;
#   3. with a stale WAYLAND_DISPLAY beside a working X server (Xvfb) it opens on X;
#   4. with only the stale WAYLAND_DISPLAY it ends with exit code 1 and its own message.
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
# A desktop of one colour and no panel, so that a window stands out in a screenshot; the
# pixman renderer draws it, and --debug lets weston-screenshooter take it.
cat >"$work/weston.ini" <<'INI'
[shell]
background-color=0xff204060
panel-position=none
INI
weston --backend=headless-backend.so --use-pixman --debug --width=1024 --height=768 --socket=$socket --idle-time=0 \
  --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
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

# Each window's least size and the size of the last picture it showed ("760x636 760x636"),
# one line per window, from the protocol log: which buffer went to which window's surface.
pictures() {
  sed -nE \
    -e 's/.*-> wl_shm_pool@[0-9]+\.create_buffer\(new id wl_buffer@([0-9]+), [0-9]+, ([0-9]+), ([0-9]+),.*/buffer \1 \2x\3/p' \
    -e 's/.*-> xdg_wm_base@[0-9]+\.get_xdg_surface\(new id xdg_surface@([0-9]+), wl_surface@([0-9]+)\).*/xdg_surface \1 \2/p' \
    -e 's/.*-> xdg_surface@([0-9]+)\.get_toplevel\(new id xdg_toplevel@([0-9]+)\).*/toplevel \2 \1/p' \
    -e 's/.*-> xdg_toplevel@([0-9]+)\.set_min_size\(([0-9]+), ([0-9]+)\).*/size \1 \2x\3/p' \
    -e 's/.*-> wl_surface@([0-9]+)\.attach\(wl_buffer@([0-9]+),.*/attach \1 \2/p' "$work/run/err" |
    awk '$1 == "buffer" { buffer[$2] = $3 }
         $1 == "xdg_surface" { surface[$2] = $3 }
         $1 == "toplevel" { toplevel[surface[$3]] = $2 }
         $1 == "size" { size[$2] = $3 }
         $1 == "attach" && ($2 in toplevel) { shown[toplevel[$2]] = buffer[$3] }
         END { for (t in shown) print size[t], shown[t] }'
}
# Every window of the last run showed pictures of its own size: no frame of Qt's around it.
no_frame_of_qts() {
  local lines
  lines=$(pictures)
  [ "$(grep -c . <<<"$lines")" -eq 2 ] || fail "not every window of $1 showed a picture: $(tr '\n' ' ' <<<"$lines")"
  while read -r own shown; do
    [ "$own" = "$shown" ] || fail "a window of $1 of the size $own showed $shown: a frame of Qt's (with a maximise box) around it"
  done <<<"$lines"
}

# The size of what is not the desktop's colour in the screenshot $1 ("760x636").
drawn_size() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
if depth != 8 or colour not in (2, 6):
    sys.exit("unexpected PNG format")
step = 3 if colour == 2 else 4
raw, at = b"", 8
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"IDAT":
        raw += data[at + 8:at + 8 + length]
    at += 12 + length
raw = zlib.decompress(raw)
stride = width * step
rows, previous = [], bytearray(stride)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        a = line[x - step] if x >= step else 0
        b = previous[x]
        c = previous[x - step] if x >= step else 0
        if kind == 1: line[x] = (line[x] + a) & 255
        elif kind == 2: line[x] = (line[x] + b) & 255
        elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(line))
    previous = line
desktop = bytes((0x20, 0x40, 0x60))
xs, ys = [], []
for y, line in enumerate(rows):
    found = [x for x in range(width) if line[x * step:x * step + 3] != desktop]
    if found:
        xs += (found[0], found[-1])
        ys.append(y)
if not xs:
    sys.exit("nothing but the desktop in the screenshot")
print(f"{max(xs) - min(xs) + 1}x{max(ys) - min(ys) + 1}")
PY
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
no_frame_of_qts "the advanced dialog"

echo "-- the standard dialog on Wayland"
extra=--open-standard=1
run WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client
extra=
[ "$rc" -eq 0 ] || fail "the window program ended with $rc on Wayland with the standard dialog"
fixed_size_windows_with_app_id "the standard dialog"
no_frame_of_qts "the standard dialog"

echo "-- the main window in a screenshot: its own size, no frame of Qt's"
# Taken once the window has shown its second picture (the search's result).
mkdir "$work/shots"
rm -rf "$work/run"
(
  for _ in $(seq 100); do
    attached=$(grep -c 'wl_surface@[0-9]*\.attach' "$work/run/err" 2>/dev/null) || true
    [ "${attached:-0}" -ge 2 ] && break
    sleep 0.1
  done
  cd "$work/shots" && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1
) &
shooter=$!
run WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client
wait "$shooter" || true
[ "$rc" -eq 0 ] || fail "the window program ended with $rc on Wayland for the screenshot"
shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || fail "weston-screenshooter took no screenshot"
own=$(sizes min | head -n 1 | sed -E 's/.*\(([0-9]+), ([0-9]+)\)/\1x\2/')
drawn=$(drawn_size "$shot") || fail "the screenshot could not be read"
[ "$drawn" = "$own" ] || fail "the main window of the size $own takes $drawn on the desktop: a frame of Qt's around it"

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
