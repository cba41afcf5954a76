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
source "$TREE/tests/kernel/cases.sh"
say() { echo "[guest $(uptime_s)s] $*"; }

say "kernel $(uname -r); $(. /etc/os-release; echo "$PRETTY_NAME"); hidapi $(readlink -f /lib/x86_64-linux-gnu/libhidapi-hidraw.so.0)"

# --- The foot switch as a USB gadget --------------------------------------------------------
# Interface 0 a boot keyboard, 1 a boot mouse, 2 the foot switch's vendor interface: a
# 16-byte input and a 16-byte output report without a report ID (other lengths: $3).
keyboard_descriptor='\x05\x01\x09\x06\xa1\x01\x05\x07\x19\xe0\x29\xe7\x15\x00\x25\x01\x75\x01\x95\x08\x81\x02\x95\x01\x75\x08\x81\x03\x95\x05\x75\x01\x05\x08\x19\x01\x29\x05\x91\x02\x95\x01\x75\x03\x91\x03\x95\x06\x75\x08\x15\x00\x25\x65\x05\x07\x19\x00\x29\x65\x81\x00\xc0'
mouse_descriptor='\x05\x01\x09\x02\xa1\x01\x09\x01\xa1\x00\x05\x09\x19\x01\x29\x03\x15\x00\x25\x01\x95\x03\x75\x01\x81\x02\x95\x01\x75\x05\x81\x03\x05\x01\x09\x30\x09\x31\x15\x81\x25\x7f\x75\x08\x95\x02\x81\x06\xc0\xc0'
vendor_descriptor() {  # input bytes, output bytes
  printf '\\x06\\x00\\xff\\x09\\x01\\xa1\\x01\\x09\\x02\\x15\\x00\\x26\\xff\\x00\\x75\\x08\\x95\\x%02x\\x81\\x02\\x09\\x03\\x15\\x00\\x26\\xff\\x00\\x75\\x08\\x95\\x%02x\\x91\\x02\\xc0' "$1" "$2"
}

make_gadget() {  # name serial [report bytes of interface 2] [layout]
  # Layout "full": interfaces 0 and 1 a boot keyboard and a boot mouse, as the foot switch
  # has. The kernel's HID gadget function has four nodes (/dev/hidg0-3) in all, so a second
  # foot switch at once gets layout "serial": two serial functions in interfaces 0 and 1
  # (the host has no driver for them), the vendor interface still number 2.
  local g=$gadgets/$1 bytes=${3:-16} layout=${4:-full}
  mkdir "$g" || return 1
  echo 0x1f2c > "$g/idVendor"; echo 0x0d3e > "$g/idProduct"
  echo 0x0100 > "$g/bcdDevice"; echo 0x0200 > "$g/bcdUSB"
  mkdir "$g/strings/0x409"
  echo "$2" > "$g/strings/0x409/serialnumber"
  echo "Foot switch gadget" > "$g/strings/0x409/product"
  mkdir -p "$g/configs/c.1/strings/0x409"
  echo 100 > "$g/configs/c.1/MaxPower"
  if [ "$layout" = full ]; then
    hid_function "$g" usb0 1 1 8 "$keyboard_descriptor"
    hid_function "$g" usb1 2 1 3 "$mouse_descriptor"
  else
    mkdir "$g/functions/gser.usb0" "$g/functions/gser.usb1" || return 1
    ln -s "$g/functions/gser.usb0" "$g/functions/gser.usb1" "$g/configs/c.1/"
  fi
  hid_function "$g" usb2 0 0 "$bytes" "$(vendor_descriptor "$bytes" "$bytes")"
}
remove_gadget() {  # name: unbound, then every part of it removed (which frees its /dev/hidgN)
  local g=$gadgets/$1
  [ -d "$g" ] || return 0
  unbind_gadget "$1"
  rm -f "$g"/configs/c.1/*.usb*
  rmdir "$g/configs/c.1/strings/0x409" "$g/configs/c.1" "$g"/functions/* "$g/strings/0x409" "$g"
}
hid_function() {  # gadget name protocol subclass report_length descriptor
  local f=$1/functions/hid.$2
  mkdir "$f"
  echo "$3" > "$f/protocol"; echo "$4" > "$f/subclass"; echo "$5" > "$f/report_length"
  # shellcheck disable=SC2059  # the descriptor is printf's \x escapes
  printf "$6" > "$f/report_desc"
  ln -s "$f" "$1/configs/c.1/"
}
# Waiting without a process per look: each one costs much under software emulation.
hidraw_count() { local nodes=(/sys/class/hidraw/hidraw*); [ -e "${nodes[0]}" ] && echo ${#nodes[@]} || echo 0; }
hid_functions() { local functions=("$gadgets/$1"/functions/hid.*); echo ${#functions[@]}; }
wait_for_hidraw_count() {  # count seconds: true once there are that many nodes
  local now _ deadline
  read -r now _ < /proc/uptime
  deadline=${now%.*}; deadline=$((deadline + $2))
  while :; do
    [ "$(hidraw_count)" -eq "$1" ] && return 0
    read -r now _ < /proc/uptime
    [ "${now%.*}" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
bind_gadget() {  # name udc: binds and waits for the host's hidraw nodes of it
  local before; before=$(hidraw_count)
  echo "$2" > "$gadgets/$1/UDC"
  wait_for_hidraw_count $((before + $(hid_functions "$1"))) 20 && return 0
  say "no hidraw nodes after binding $1 to $2 (nodes: $(hidraw_count))"; return 1
}
unbind_gadget() {  # name: unbinds and waits until its nodes are gone
  [ -n "$(cat "$gadgets/$1/UDC" 2>/dev/null)" ] || return 0
  local before; before=$(hidraw_count)
  echo "" > "$gadgets/$1/UDC" 2>/dev/null
  wait_for_hidraw_count $((before - $(hid_functions "$1"))) 20
}
gadget_node() {  # name: /dev/hidgN of interface 2
  echo "/dev/hidg$(cut -d: -f2 "$gadgets/$1/functions/hid.usb2/dev")"
}

# --- The answering side -------------------------------------------------------------------
declare -A responder_pid=()
start_responder() {  # gadget scenario trace
  local ready=/tmp/responder-$1.ready i
  rm -f "$ready"
  "$responder_program" --node="$(gadget_node "$1")" --scenario="$2" --trace="$3" \
    --udc="$gadgets/$1/UDC" --ready="$ready" 2>> "$out/responder.log" &
  responder_pid[$1]=$!
  for ((i = 0; i < 400; i++)); do
    [ -f "$ready" ] && return 0
    kill -0 "${responder_pid[$1]}" 2>/dev/null || break  # it ended: see responder.log
    sleep 0.02
  done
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
# compare NAME SCENARIO ARGS...: the command on the gadget answered from SCENARIO (a file of
# tests/kernel/scenarios, or a path); the host runs it on the virtual platform afterwards
# and compares exit code, outputs, log, written files and device-side trace.
# compare_outcome: the same, comparing exit code and standard output only (an unplug: each
# platform names the failed step in its own words).
compare() { compare_files "exit.txt stdout.txt stderr.txt log.txt trace.jsonl" "$@"; }
compare_outcome() { compare_files "exit.txt stdout.txt" "$@"; }
compare_files() {
  local files=$1 name=$2 scenario=$3; shift 3
  case $scenario in /*) ;; *) scenario=$scenarios/$scenario ;; esac
  local real=$out/$name/real
  mkdir -p "$real"
  start_responder fs1 "$scenario" "$real/trace.jsonl" || { fail "$name: no responder"; return; }
  run_tool "$real" "$@"
  stop_responder fs1
  printf '%q ' "$name" "$files" "$scenario" "$@" >> "$out/compared.txt"
  echo >> "$out/compared.txt"
  say "ran $name (exit $(< "$real/exit.txt"), $(< "$real/seconds.txt")s)"
}

make_gadget fs1 TB0001 || { echo "cannot make the gadget"; echo "guest run complete"; exit 0; }
bind_gadget fs1 dummy_udc.0
say "hidraw nodes: $(ls /sys/class/hidraw | tr '\n' ' ')"
for h in /sys/class/hidraw/hidraw*; do say "${h##*/} -> $(readlink -f "$h/device")"; done

# --- Windows through this kernel's HID stack, under Wine (run.sh --wine=tredbox-cli.exe) ---
# Not one of the test command's cases: Wine's HID bus driver (winebus, through udev and
# hidraw) would present the nodes to the Windows programs; this tries list and show and
# keeps what Wine logged. The prefix goes to the share: the guest's /tmp is too small for it.
if [ -n "${WINE_CLI:-}" ]; then
  dir=$out/wine
  mkdir -p "$dir"
  export SYSTEMD_IGNORE_CHROOT=1 WINEPREFIX=$share/wine-prefix WINEDEBUG=err+all,warn+plugplay,+hid,+hidraw
  /lib/systemd/systemd-udevd --daemon 2> "$dir/udevd.log"
  udevadm trigger --action=add; udevadm settle -t 30
  wine=$(command -v wine64 || echo /usr/lib/wine/wine64)  # Debian's wine64 has it there
  say "wine: $("$wine" --version 2>&1); creating the prefix"
  timeout -s KILL 400 "$wine" wineboot -i > "$dir/wineboot.txt" 2>&1
  say "wine: prefix made ($?)"
  start_responder fs1 "$scenarios/three.json" "$dir/trace.jsonl"
  for command in list show; do
    (cd "$dir" && timeout -s KILL 120 "$wine" "$WINE_CLI" "$command" < /dev/null > "$command.stdout.txt" 2> "$command.stderr.txt"
     echo $? > "$command.exit.txt")
    say "wine: tredbox-cli.exe $command: exit $(cat "$dir/$command.exit.txt"): $(head -3 "$dir/$command.stdout.txt" | tr '\n' ' ') $(grep -v '^[0-9a-f]*:' "$dir/$command.stderr.txt" | head -3 | tr '\n' ' ')"
  done
  stop_responder fs1
  say "wine: $(grep -ci hidraw "$dir/list.stderr.txt") lines of its log name hidraw"
  echo "guest run complete"
  exit 0
fi

compare list three.json list
compare list-json three.json list --json
compare show three.json show
compare show-json three.json show --json
compare set-key three.json set 1 key ctrl+shift+f5
compare set-keys three.json set 2 keys "ctrl+a, ctrl+c, enter" --on 30 --interval 40 --repeats 2 --unit series
compare backup three.json backup backup.out.json
compare restore three.json restore "$scenarios/restore-three.json"
compare pedals-2 three.json pedals 2
compare reset three.json reset --yes
compare no-reply fault-no-reply.json --wait-ms=300 show
compare garbage fault-garbage.json show
compare late-reply fault-late-reply.json set 0 click left
# A reply no one read may still wait in the device controller: a replug drops it.
unbind_gadget fs1; bind_gadget fs1 dummy_udc.0


# Recording: show --record on the real stack; the host replays it through --simulate.
rec=$out/record
mkdir -p "$rec"
start_responder fs1 "$scenarios/three.json" /dev/null && run_tool "$rec/real" --record="$rec/show.jsonl" show
stop_responder fs1
say "ran record (exit $(cat "$rec/real/exit.txt"))"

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

# --- The doctor with udev: systemd-udevd in the guest, the rules folder /etc/udev/rules.d
# writable (a tmpfs), the doctor run as the ordinary user nobody. Without logind, the
# uaccess tag gives no access list: that is the true answer where the project's rule applies.
udevd=/lib/systemd/systemd-udevd
if [ -x "$udevd" ]; then
  export SYSTEMD_IGNORE_CHROOT=1  # udevadm refuses to work in a chroot otherwise
  mount -t tmpfs tmpfs /etc/udev/rules.d
  "$udevd" --daemon 2> "$out/udevd.log"
  udev_apply() { udevadm control --reload; udevadm trigger --action=add --subsystem-match=hidraw; udevadm settle -t 30; }
  udev_apply
  node=$(for h in /sys/class/hidraw/*; do case $(readlink -f "$h/device") in *:1.2/*) echo "${h##*/}";; esac; done | head -1)
  record=/run/udev/data/c$(cat "/sys/class/hidraw/$node/dev")
  plugdev=$(getent group plugdev | cut -d: -f3)
  doctor_as_user() {  # dir [extra group]: the doctor as nobody, in a folder of its own
    local dir=$1 groups=${2:+--groups=$2}
    mkdir -p "$dir"
    local work; work=$(mktemp -d); chmod 777 "$work"
    start_responder fs1 "$scenarios/three.json" /dev/null
    (cd "$work" && setpriv --reuid=65534 --regid=65534 ${groups:---clear-groups} "$cli" doctor < /dev/null > "$dir/stdout.txt" 2> "$dir/stderr.txt"
     echo $? > "$dir/exit.txt")
    stop_responder fs1
    rm -rf "$work"
  }
  udev_case() {  # name expected-text: the doctor's answer has the text
    local name=$1 text=$2 dir=$out/udev-$1
    if grep -qF "$text" "$dir/stdout.txt" "$dir/stderr.txt"; then
      ok "udev $name (exit $(cat "$dir/exit.txt"): \"$text\")"
    else
      fail "udev $name: no \"$text\" (exit $(cat "$dir/exit.txt"))"; sed 's/^/    /' "$dir/stdout.txt" "$dir/stderr.txt" | head -30
    fi
  }
  doctor_as_user "$out/udev-no-rule"
  udev_case no-rule "no udev rule for the foot switch is installed"

  cp "$TREE/packaging/udev/70-tredbox.rules" /etc/udev/rules.d/
  udev_apply
  doctor_as_user "$out/udev-uaccess"
  if grep -qx 'Q:uaccess' "$record" 2>/dev/null || grep -qx 'G:uaccess' "$record" 2>/dev/null; then
    udev_case uaccess "gives the node to the user of the seat's active session (uaccess), and logind, which keeps the sessions, does not run on this system"
  else
    fail "udev uaccess: $record has no uaccess tag"; sed 's/^/    /' "$record" 2>/dev/null
  fi
  rm /etc/udev/rules.d/70-tredbox.rules
  udev_apply

  # A group rule added while the foot switch is plugged in: not applied until udev is told.
  echo 'SUBSYSTEM=="hidraw", ATTRS{idVendor}=="1f2c", ATTRS{idProduct}=="0d3e", GROUP="plugdev", MODE="0660"' \
    > /etc/udev/rules.d/71-tredbox-group.rules
  doctor_as_user "$out/udev-added-after" "$plugdev"
  udev_case added-after "so the rule has not been applied to it"
  udev_apply
  doctor_as_user "$out/udev-group" "$plugdev"
  udev_case group "1 foot switch is usable."
  doctor_as_user "$out/udev-not-in-group"
  udev_case not-in-group "gives it to the group plugdev, and your user is not in that group"
  rm /etc/udev/rules.d/71-tredbox-group.rules
  udevadm control --exit
  umount /etc/udev/rules.d
else
  note "udev: $udevd is not installed on the host (Debian's udev package); the doctor's udev cases did not run"
fi

# watch: pedals pressed in turn, then Ctrl+C; every state of the cycle shows, in order.
watch_for() {  # dir seconds scenario: watch --json for that long (or until it ends), then SIGINT
  local dir=$1 seconds=$2
  mkdir -p "$dir"
  start_responder fs1 "$3" "$dir/trace.jsonl"
  (cd "$dir" && exec "$cli" --log watch --json < /dev/null > stdout.txt 2> stderr.txt) &
  local pid=$!
  for _ in $(seq 1 $((seconds * 20))); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
  kill -INT $pid 2>/dev/null
  for _ in $(seq 1 40); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
  kill -TERM $pid 2>/dev/null
  wait $pid; echo $? > "$dir/exit.txt"
  stop_responder fs1
}
dir=$out/watch
watch_for "$dir" 3 "$scenarios/pressing.json"
states=$(grep -o '"pressed": *\[[0-9]*\]' "$dir/stdout.txt" | tr -d ' ' | uniq)
cycle=$(echo "$states" | head -8 | tr '\n' ' ')
if echo "$cycle" | grep -qE '^("pressed":\[\] )?"pressed":\[0\] "pressed":\[1\] "pressed":\[2\] "pressed":\[\] "pressed":\[0\]|^"pressed":\[1\] "pressed":\[2\] "pressed":\[\] "pressed":\[0\] "pressed":\[1\]|^"pressed":\[2\] "pressed":\[\] "pressed":\[0\] "pressed":\[1\] "pressed":\[2\]' &&
   [ "$(cat "$dir/exit.txt")" = 0 ]; then
  ok "watch (states in turn: $cycle...; $(echo "$states" | wc -l) changes in 3 s; exit 0 after Ctrl+C)"
else
  fail "watch: states $cycle, exit $(cat "$dir/exit.txt")"; sed 's/^/    /' "$dir/stderr.txt"
fi

# --- Faults --------------------------------------------------------------------------------
compare stops-answering fault-stops-answering.json --wait-ms=300 show
# An unplug (the gadget unbound by the responder) at an exchange: during backup at the first
# request for the third pedal (the host found the exchange on the virtual platform), and
# during watch.
compare_outcome unplug-backup "$share/scenarios/unplug-backup.json" backup backup.out.json
if [ -e "$out/unplug-backup/real/backup.out.json" ]; then fail "unplug-backup: a backup file was saved"; fi
bind_gadget fs1 dummy_udc.0
compare_outcome unplug-watch "$share/scenarios/unplug-watch.json" watch
# Replug: the kernel makes the nodes anew, and a new search finds them.
nodes_before=$(ls /sys/class/hidraw | tr '\n' ' ')
bind_gadget fs1 dummy_udc.0
compare replug three.json list
note "replug: hidraw nodes while unplugged: ${nodes_before:-none}; after the replug: $(ls /sys/class/hidraw | tr '\n' ' ')"

# Two foot switches at once, the second on dummy_hcd's second controller.
if make_gadget fs2 TB0002 16 serial && bind_gadget fs2 dummy_udc.1; then
  dir=$out/two
  mkdir -p "$dir/real"
  start_responder fs1 "$scenarios/three.json" "$dir/real/trace1.jsonl"
  start_responder fs2 "$scenarios/one.json" "$dir/real/trace2.jsonl"
  run_tool "$dir/real" list
  run_tool "$dir/real-show2" show --device 2
  stop_responder fs1; stop_responder fs2
  if [ "$(cat "$dir/real/exit.txt")" = 0 ] && [ "$(cat "$dir/real-show2/exit.txt")" = 0 ] &&
     [ -s "$dir/real/trace1.jsonl" ] && [ -s "$dir/real/trace2.jsonl" ]; then
    printf '%q ' two "exit.txt stdout.txt" "$scenarios/two.json" list >> "$out/compared.txt"; echo >> "$out/compared.txt"
    ok "two foot switches answer at once (show --device 2 read the second)"
  else
    fail "two foot switches: list exit $(cat "$dir/real/exit.txt"), show --device 2 exit $(cat "$dir/real-show2/exit.txt")"
    sed 's/^/    /' "$dir/real/stdout.txt" "$dir/real-show2/stderr.txt"
  fi
else
  fail "two foot switches: the second gadget could not be made or bound"
fi
remove_gadget fs2

# Interface 2 with 8-byte reports: refused as the Windows search refuses it.
if make_gadget fs3 TB0003 8 serial && bind_gadget fs3 dummy_udc.1; then
  dir=$out/other-lengths
  start_responder fs1 "$scenarios/three.json" /dev/null
  run_tool "$dir" list
  stop_responder fs1
  line="Unexpected report lengths at HidP_GetCaps(...) / InputReportByteLength = 9 / OutputReportByteLength = 9 / UsagePage = 65280 / interface not used"
  if grep -qF "$line" "$dir/Tredbox.log" && grep -q "9-byte input and 9-byte output reports" "$dir/stderr.txt" &&
     [ "$(grep -c '^No\.' "$dir/stdout.txt")" = 1 ]; then
    ok "other report lengths refused ($(head -1 "$dir/stderr.txt"))"
  else
    fail "other report lengths"; sed 's/^/    /' "$dir/stdout.txt" "$dir/stderr.txt"; grep -i "report" "$dir/Tredbox.log" | head
  fi
else
  fail "other report lengths: the gadget could not be made or bound"
fi
remove_gadget fs3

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
  dir=$out/window/real
  mkdir -p "$dir"
  start_responder fs1 "$scenarios/three.json" "$dir/trace.jsonl"
  (cd "$dir" && QT_QPA_PLATFORM=offscreen timeout -s KILL 120 "$window_program" < /dev/null > stdout.txt 2> stderr.txt
   echo $? > exit.txt)
  stop_responder fs1
  say "ran window (exit $(cat "$dir/exit.txt"))"
fi

# --- Time of a selection through the real stack -------------------------------------------
dir=$out/mode9/real
mkdir -p "$dir"
start_responder fs1 "$scenarios/mode9.json" "$dir/trace.jsonl"
run_tool "$dir" show
stop_responder fs1
printf '%q ' mode9 "exit.txt stdout.txt trace.jsonl" "$scenarios/mode9.json" show >> "$out/compared.txt"; echo >> "$out/compared.txt"
span=$(grep -E '^[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]+' "$dir/Tredbox.log" | awk '{split($1, t, ":"); s = t[1]*3600 + t[2]*60 + t[3]; if (!f) f = s; l = s} END {printf "%.3f", l - f}')
exchanges=$(grep -c '"request"' "$dir/trace.jsonl")
note "a 3-pedal foot switch in mode 9 read (show): $exchanges exchanges; the tool's whole run $(cat "$dir/seconds.txt")s, its first to last log line ${span}s, $(awk -v s="$span" -v n="$exchanges" 'BEGIN{if (n > 0) printf "%.1f", 1000 * s / n}') ms an exchange"

say "gadget cases done"
dmesg > "$out/dmesg.txt"
echo "guest run complete"
