#!/bin/bash
# The cases on the real Linux HID stack, run inside the QEMU guest of tests/kernel/run.sh,
# chrooted into the host's root (read-only) with the guest's own /tmp, /proc, /sys, /dev.
# /tmp/share is the host's output folder. Every case prints one line "ok NAME" or
# "FAIL NAME: why"; the last line is "guest run complete".
set -u
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp LANG=C.UTF-8
share=/tmp/share
# shellcheck source=/dev/null
. $share/env
out=$share/out
cli=$BUILD/tredbox-cli
responder_program=$BUILD/tests/kernel/gadget_responder
scenarios=$TREE/tests/kernel/scenarios
gadgets=/sys/kernel/config/usb_gadget
# normalize_log
# shellcheck source=/dev/null
source "$TREE/tests/support/run_output.sh"

uptime_s() { local u _; read -r u _ < /proc/uptime; echo "$u"; }
say() { echo "[guest $(uptime_s)s] $*"; }
ok() { echo "ok $*"; }
fail() { echo "FAIL $*"; }
note() { echo "note $*"; }

say "kernel $(uname -r); $(. /etc/os-release; echo "$PRETTY_NAME"); hidapi $(readlink -f /lib/x86_64-linux-gnu/libhidapi-hidraw.so.0)"

# --- The foot switch as a USB gadget --------------------------------------------------------
# Interface 0 a boot keyboard, 1 a boot mouse, 2 the foot switch's vendor interface: a
# 16-byte input and a 16-byte output report without a report ID (other lengths: $3).
keyboard_descriptor='\x05\x01\x09\x06\xa1\x01\x05\x07\x19\xe0\x29\xe7\x15\x00\x25\x01\x75\x01\x95\x08\x81\x02\x95\x01\x75\x08\x81\x03\x95\x05\x75\x01\x05\x08\x19\x01\x29\x05\x91\x02\x95\x01\x75\x03\x91\x03\x95\x06\x75\x08\x15\x00\x25\x65\x05\x07\x19\x00\x29\x65\x81\x00\xc0'
mouse_descriptor='\x05\x01\x09\x02\xa1\x01\x09\x01\xa1\x00\x05\x09\x19\x01\x29\x03\x15\x00\x25\x01\x95\x03\x75\x01\x81\x02\x95\x01\x75\x05\x81\x03\x05\x01\x09\x30\x09\x31\x15\x81\x25\x7f\x75\x08\x95\x02\x81\x06\xc0\xc0'
vendor_descriptor() {  # input bytes, output bytes
  printf '\\x06\\x00\\xff\\x09\\x01\\xa1\\x01\\x09\\x02\\x15\\x00\\x26\\xff\\x00\\x75\\x08\\x95\\x%02x\\x81\\x02\\x09\\x03\\x15\\x00\\x26\\xff\\x00\\x75\\x08\\x95\\x%02x\\x91\\x02\\xc0' "$1" "$2"
}

make_gadget() {  # name serial [report bytes of interface 2]
  local g=$gadgets/$1 bytes=${3:-16}
  mkdir "$g" || return 1
  echo 0x1f2c > "$g/idVendor"; echo 0x0d3e > "$g/idProduct"
  echo 0x0100 > "$g/bcdDevice"; echo 0x0200 > "$g/bcdUSB"
  mkdir "$g/strings/0x409"
  echo "$2" > "$g/strings/0x409/serialnumber"
  echo "Foot switch gadget" > "$g/strings/0x409/product"
  mkdir -p "$g/configs/c.1/strings/0x409"
  echo 100 > "$g/configs/c.1/MaxPower"
  hid_function "$g" usb0 1 1 8 "$keyboard_descriptor"
  hid_function "$g" usb1 2 1 3 "$mouse_descriptor"
  hid_function "$g" usb2 0 0 "$bytes" "$(vendor_descriptor "$bytes" "$bytes")"
}
hid_function() {  # gadget name protocol subclass report_length descriptor
  local f=$1/functions/hid.$2
  mkdir "$f"
  echo "$3" > "$f/protocol"; echo "$4" > "$f/subclass"; echo "$5" > "$f/report_length"
  printf "$6" > "$f/report_desc"
  ln -s "$f" "$1/configs/c.1/"
}
hidraw_count() { ls /sys/class/hidraw 2>/dev/null | wc -l; }
bind_gadget() {  # name udc: binds and waits for the host's three hidraw nodes of it
  local before; before=$(hidraw_count)
  echo "$2" > "$gadgets/$1/UDC"
  for _ in $(seq 1 300); do [ "$(hidraw_count)" -ge $((before + 3)) ] && return 0; sleep 0.05; done
  say "no hidraw nodes after binding $1 to $2"; return 1
}
unbind_gadget() {  # name: unbinds and waits until its nodes are gone
  local before; before=$(hidraw_count)
  echo "" > "$gadgets/$1/UDC" 2>/dev/null
  for _ in $(seq 1 300); do [ "$(hidraw_count)" -le $((before - 3)) ] && return 0; sleep 0.05; done
}
gadget_node() {  # name: /dev/hidgN of interface 2
  echo "/dev/hidg$(cut -d: -f2 "$gadgets/$1/functions/hid.usb2/dev")"
}

# --- The answering side -------------------------------------------------------------------
declare -A responder_pid=()
start_responder() {  # gadget scenario trace
  local ready=/tmp/responder-$1.ready
  rm -f "$ready"
  "$responder_program" --node="$(gadget_node "$1")" --scenario="$2" --trace="$3" \
    --udc="$gadgets/$1/UDC" --ready="$ready" 2>> "$out/responder.log" &
  responder_pid[$1]=$!
  for _ in $(seq 1 200); do [ -f "$ready" ] && return 0; sleep 0.02; done
  say "the responder on $1 did not start"; return 1
}
stop_responder() {  # gadget: ends it, which writes the trace's final state
  local pid=${responder_pid[$1]:-}
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  responder_pid[$1]=
}

# --- Cases --------------------------------------------------------------------------------
# run_tool DIR ARGS...: tredbox-cli in DIR with the diagnostic log, its outputs beside.
run_tool() {
  local dir=$1; shift
  mkdir -p "$dir"
  cp "$scenarios"/restore-*.json "$dir/" 2>/dev/null
  local t0 t1
  t0=$(uptime_s)
  (cd "$dir" && timeout -s KILL 120 "$cli" --log "$@" < /dev/null > stdout.txt 2> stderr.txt; echo $? > exit.txt)
  t1=$(uptime_s)
  awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.2f\n", b - a}' > "$dir/seconds.txt"
  [ -f "$dir/Tredbox.log" ] && normalize_log "$dir/Tredbox.log" > "$dir/log.txt"
}
# What a run left: exit code, outputs, log, any file it wrote, and the device-side trace.
same_files() {  # case real-dir virtual-dir: names the first file that differs
  local name=$1 real=$2 virtual=$3 f
  for f in exit.txt stdout.txt stderr.txt log.txt trace.jsonl $(cd "$real" && ls ./*.out.json 2>/dev/null); do
    if ! cmp -s "$real/$f" "$virtual/$f"; then
      fail "$name: $f differs between the real stack and the virtual platform"
      diff -u "$virtual/$f" "$real/$f" | head -40 | sed 's/^/    /'
      return 1
    fi
  done
}
# compare NAME SCENARIO ARGS...: the same command on the gadget and on --simulate.
compare() {
  local name=$1 scenario=$scenarios/$2; shift 2
  local real=$out/$name/real virtual=$out/$name/virtual
  mkdir -p "$real" "$virtual"
  start_responder fs1 "$scenario" "$real/trace.jsonl" || { fail "$name: no responder"; return; }
  run_tool "$real" "$@"
  stop_responder fs1
  run_tool "$virtual" --simulate="$scenario" --trace="$virtual/trace.jsonl" "$@"
  same_files "$name" "$real" "$virtual" && ok "$name (exit $(cat "$real/exit.txt"), $(cat "$real/seconds.txt")s)"
}

make_gadget fs1 TB0001 || { echo "cannot make the gadget"; echo "guest run complete"; exit 0; }
bind_gadget fs1 dummy_udc.0
say "hidraw nodes: $(ls /sys/class/hidraw | tr '\n' ' ')"
for h in /sys/class/hidraw/hidraw*; do say "${h##*/} -> $(readlink -f "$h/device")"; done

compare list three.json list
compare list-json three.json list --json
compare show three.json show
compare show-json three.json show --json
compare set-key three.json set 1 key ctrl+shift+f5
compare set-keys three.json set 2 keys "ctrl+a, ctrl+c, enter" --on 30 --interval 40 --repeats 2 --unit series
compare backup three.json backup backup.out.json
compare restore three.json restore restore-three.json
compare pedals-2 three.json pedals 2
compare reset three.json reset --yes
compare no-reply fault-no-reply.json --wait-ms=300 show
compare garbage fault-garbage.json show
compare late-reply fault-late-reply.json set 0 click left
# A reply no one read may still wait in the device controller: a replug drops it.
unbind_gadget fs1; bind_gadget fs1 dummy_udc.0

# Recording: show --record on the real stack; the recording replays with the same output.
rec=$out/record
mkdir -p "$rec"
start_responder fs1 "$scenarios/three.json" /dev/null && run_tool "$rec/real" --record="$rec/show.jsonl" show
stop_responder fs1
run_tool "$rec/replay" --simulate="$rec/show.jsonl" show
if [ "$(cat "$rec/real/exit.txt")" = 0 ] && cmp -s "$rec/real/stdout.txt" "$rec/replay/stdout.txt" &&
   cmp -s "$rec/real/exit.txt" "$rec/replay/exit.txt"; then
  ok "record (show --record replays through --simulate with the same output)"
else
  fail "record: the replay differs"; diff -u "$rec/real/stdout.txt" "$rec/replay/stdout.txt" | head -20
fi

# The doctor on the real nodes (root, no udev): the foot switch is usable.
dir=$out/doctor
start_responder fs1 "$scenarios/three.json" /dev/null
run_tool "$dir" doctor
stop_responder fs1
if [ "$(cat "$dir/exit.txt")" = 0 ] && grep -q "1 foot switch is usable." "$dir/stdout.txt"; then
  ok "doctor (usable; $(grep -c /dev/hidraw "$dir/stdout.txt") lines name a hidraw node)"
else
  fail "doctor: exit $(cat "$dir/exit.txt")"; sed 's/^/    /' "$dir/stdout.txt" "$dir/stderr.txt"
fi

# watch: pedals pressed in turn, then Ctrl+C; every state of the cycle shows, in order.
watch_for() {  # dir seconds scenario: watch --json for that long (or until it ends), then SIGINT
  local dir=$1 seconds=$2
  mkdir -p "$dir"
  start_responder fs1 "$3" "$dir/trace.jsonl"
  (cd "$dir" && exec "$cli" --log watch --json < /dev/null > stdout.txt 2> stderr.txt) &
  local pid=$! t0 t1
  t0=$(uptime_s)
  for _ in $(seq 1 $((seconds * 20))); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
  t1=$(uptime_s)
  kill -INT $pid 2>/dev/null
  for _ in $(seq 1 40); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
  kill -TERM $pid 2>/dev/null
  wait $pid; echo $? > "$dir/exit.txt"
  awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.2f\n", b - a}' > "$dir/seconds.txt"
  stop_responder fs1
}
dir=$out/watch
watch_for "$dir" 3 "$scenarios/pressing.json"
states=$(grep -o '"pressed": *\[[0-9]*\]' "$dir/stdout.txt" | tr -d ' ' | uniq | tr '\n' ' ')
if echo "$states" | grep -qE '"pressed":\[0\] "pressed":\[1\] "pressed":\[2\] "pressed":\[\]|"pressed":\[1\] "pressed":\[2\] "pressed":\[\] "pressed":\[0\]|"pressed":\[2\] "pressed":\[\] "pressed":\[0\] "pressed":\[1\]|"pressed":\[\] "pressed":\[0\] "pressed":\[1\] "pressed":\[2\]'; then
  ok "watch (states in turn: $states; exit $(cat "$dir/exit.txt") after Ctrl+C)"
else
  fail "watch: states $states, exit $(cat "$dir/exit.txt")"; sed 's/^/    /' "$dir/stderr.txt"
fi

# --- Faults --------------------------------------------------------------------------------
compare stops-answering fault-stops-answering.json --wait-ms=300 show

# An unplug (the gadget unbound) at an exchange: the real stack's outcome against the
# virtual platform's. Standard error may name the failed step as each platform sees it.
compare_unplug() {  # name scenario ARGS...
  local name=$1 scenario=$2; shift 2
  local real=$out/$name/real virtual=$out/$name/virtual
  mkdir -p "$real" "$virtual"
  start_responder fs1 "$scenario" "$real/trace.jsonl"
  local t0; t0=$(uptime_s)
  run_tool "$real" "$@"
  wait "${responder_pid[fs1]}" 2>/dev/null; responder_pid[fs1]=
  run_tool "$virtual" --simulate="$scenario" --trace="$virtual/trace.jsonl" "$@"
  local f
  for f in exit.txt stdout.txt; do
    if ! cmp -s "$real/$f" "$virtual/$f"; then
      fail "$name: $f differs"; diff -u "$virtual/$f" "$real/$f" | head -20 | sed 's/^/    /'; return 1
    fi
  done
  ok "$name (exit $(cat "$real/exit.txt") in $(cat "$real/seconds.txt")s; real: $(tail -1 "$real/stderr.txt"); virtual: $(tail -1 "$virtual/stderr.txt"))"
}
unplug_scenario() {  # source after -> a scenario file in /tmp with an unplug at that exchange
  local file=/tmp/unplug-$2.json
  sed "s/\"records\"/\"fault\": {\"kind\": \"unplug\", \"after\": $2}, \"records\"/" "$scenarios/$1" > "$file"
  echo "$file"
}
nodes_before=$(ls /sys/class/hidraw | tr '\n' ' ')
# During backup: at the first request for pedal 2 (the third pedal read).
probe=$out/backup-probe
run_tool "$probe" --simulate="$scenarios/three.json" --trace="$probe/trace.jsonl" backup probe.out.json
third=$(grep -n '"request": *"009502' "$probe/trace.jsonl" | head -1 | cut -d: -f1)
compare_unplug unplug-backup "$(unplug_scenario three.json $((third - 1)))" backup backup.out.json
if [ -e "$out/unplug-backup/real/backup.out.json" ]; then fail "unplug-backup: a backup file was saved"; else ok "unplug-backup saved nothing"; fi
bind_gadget fs1 dummy_udc.0
compare_unplug unplug-watch "$(unplug_scenario three.json 12)" watch
# Replug: new nodes, found by a new search.
bind_gadget fs1 dummy_udc.0
nodes_after=$(ls /sys/class/hidraw | tr '\n' ' ')
compare replug three.json list
note "replug: hidraw nodes before the unplugs: $nodes_before; after the replug: $nodes_after"

# Two foot switches at once, on the second controller of dummy_hcd.
make_gadget fs2 TB0002
bind_gadget fs2 dummy_udc.1
dir=$out/two
mkdir -p "$dir/real" "$dir/virtual"
start_responder fs1 "$scenarios/three.json" "$dir/real/trace1.jsonl"
start_responder fs2 "$scenarios/one.json" "$dir/real/trace2.jsonl"
run_tool "$dir/real" list
run_tool "$dir/real-show2" show --device 2
stop_responder fs1; stop_responder fs2
run_tool "$dir/virtual" --simulate="$scenarios/two.json" list
if cmp -s "$dir/real/stdout.txt" "$dir/virtual/stdout.txt" && [ "$(cat "$dir/real/exit.txt")" = 0 ] &&
   [ "$(cat "$dir/real-show2/exit.txt")" = 0 ]; then
  ok "two foot switches (list as on the virtual platform; show --device 2 reads the second)"
else
  fail "two foot switches"; diff -u "$dir/virtual/stdout.txt" "$dir/real/stdout.txt" | sed 's/^/    /'; cat "$dir/real-show2/stderr.txt"
fi
unbind_gadget fs2

# Interface 2 with 8-byte reports: refused as the Windows search refuses it.
make_gadget fs3 TB0003 8
bind_gadget fs3 dummy_udc.1
dir=$out/other-lengths
start_responder fs1 "$scenarios/three.json" /dev/null
run_tool "$dir" list
stop_responder fs1
line="Unexpected report lengths at HidP_GetCaps(...) / InputReportByteLength = 9 / OutputReportByteLength = 9 / UsagePage = 65280 / interface not used"
if grep -qF "$line" "$dir/log.txt" && grep -q "9-byte input and 9-byte output reports" "$dir/stderr.txt" &&
   [ "$(grep -c '^No\.' "$dir/stdout.txt")" = 1 ]; then
  ok "other report lengths refused ($(head -1 "$dir/stderr.txt"))"
else
  fail "other report lengths"; sed 's/^/    /' "$dir/stdout.txt" "$dir/stderr.txt"; grep -i "report" "$dir/log.txt" | head
fi
unbind_gadget fs3

# --- One program per foot switch ---------------------------------------------------------
dir=$out/held
mkdir -p "$dir"
start_responder fs1 "$scenarios/pressing.json" /dev/null
(cd "$dir" && exec "$cli" watch < /dev/null > watch.txt 2>&1) &
holder=$!
sleep 1.5
run_tool "$dir/second" show
kill -9 $holder; wait $holder 2>/dev/null
run_tool "$dir/after-kill" show
stop_responder fs1
if [ "$(cat "$dir/second/exit.txt")" = 4 ] && grep -q "$holder" "$dir/second/stderr.txt" &&
   grep -q "tredbox-cli" "$dir/second/stderr.txt" && [ "$(cat "$dir/after-kill/exit.txt")" = 0 ]; then
  ok "held (a second program ends with 4: $(head -1 "$dir/second/stderr.txt"); after kill -9 of the holder show works in $(cat "$dir/after-kill/seconds.txt")s)"
else
  fail "held: second exit $(cat "$dir/second/exit.txt"), after kill $(cat "$dir/after-kill/exit.txt")"
  sed 's/^/    /' "$dir/second/stderr.txt" "$dir/after-kill/stderr.txt"
fi

# --- The window: search, selection, Program from the advanced dialog, Set 2 ------------------
window_program=$BUILD/tests/kernel/window_on_kernel
if [ -x "$window_program" ]; then
  dir=$out/window
  mkdir -p "$dir/real" "$dir/virtual"
  run_window() {  # dir ARGS...
    local d=$1; shift
    (cd "$d" && QT_QPA_PLATFORM=offscreen timeout -s KILL 120 "$window_program" "$@" < /dev/null > stdout.txt 2> stderr.txt
     echo $? > exit.txt)
    # The window polls the pedals as long as it runs: how often depends on the clock.
    grep -v '"request": *"0096' "$d/trace.jsonl" > "$d/trace-without-polls.jsonl"
  }
  start_responder fs1 "$scenarios/three.json" "$dir/real/trace.jsonl"
  run_window "$dir/real"
  stop_responder fs1
  run_window "$dir/virtual" --simulate="$scenarios/three.json" --trace="$dir/virtual/trace.jsonl"
  differs=
  for f in exit.txt stdout.txt trace-without-polls.jsonl; do cmp -s "$dir/real/$f" "$dir/virtual/$f" || differs+=" $f"; done
  if [ -z "$differs" ] && [ "$(cat "$dir/real/exit.txt")" = 0 ]; then
    ok "window (search, selection, Program from the advanced dialog, Set 2 as on the virtual platform; $(grep -c '"request": *"0096' "$dir/real/trace.jsonl") polls)"
  else
    fail "window:$differs differ(s) (exit $(cat "$dir/real/exit.txt"))"
    for f in stdout.txt trace-without-polls.jsonl; do diff -u "$dir/virtual/$f" "$dir/real/$f" | head -20 | sed 's/^/    /'; done
    head -5 "$dir/real/stderr.txt" | sed 's/^/    /'
  fi
else
  note "window: $window_program not built (a build without the windows)"
fi

# --- Time of a selection through the real stack -------------------------------------------
dir=$out/mode9
start_responder fs1 "$scenarios/mode9.json" "$dir/trace.jsonl"
run_tool "$dir" show
stop_responder fs1
run_tool "$dir/virtual" --simulate="$scenarios/mode9.json" show
exchanges=$(grep -c '"request"' "$dir/trace.jsonl")
span=$(grep -E '^[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]+' "$dir/Tredbox.log" | awk '{split($1, t, ":"); s = t[1]*3600 + t[2]*60 + t[3]; if (!f) f = s; l = s} END {printf "%.3f", l - f}')
note "selection of a 3-pedal foot switch in mode 9 (show): $exchanges exchanges, the tool's whole run $(cat "$dir/seconds.txt")s (virtual platform $(cat "$dir/virtual/seconds.txt")s), first to last log line ${span}s"
cmp -s "$dir/stdout.txt" "$dir/virtual/stdout.txt" && ok "mode 9 selection reads as on the virtual platform" || fail "mode 9 selection differs"

say "gadget cases done"
dmesg > "$out/dmesg.txt"
echo "guest run complete"
