#!/usr/bin/env bash
# The programs against a real Linux HID stack: boots Debian 12's own kernel in QEMU
# (software emulation), makes the foot switch as a USB HID gadget on dummy_hcd (the
# virtual foot switch answering through tests/kernel/gadget_responder), and runs the
# cases of tests/kernel/guest.sh through the kernel's usbhid and hidraw drivers and
# Debian's libhidapi-hidraw, each compared with the same scenario on the virtual platform.
#   bash tests/kernel/run.sh [BUILD_FOLDER [--compare-only]]   (default: build; needs tredbox-cli and
#                                                tests/kernel/gadget_responder built there)
# The kernel package (linux-image-VERSION, the one linux-image-amd64 depends on) is
# downloaded and unpacked once, never installed, into
#   ${XDG_CACHE_HOME:-~/.cache}/tredbox/kernel-VERSION
# (TREDBOX_KERNEL_CACHE names another folder). The guest sees the host's root read-only;
# outputs go to BUILD_FOLDER/kernel-test (console.log, guest.log, each case's files).
# TREDBOX_KERNEL_TIMEOUT bounds the whole guest run in seconds (default 600); every QEMU
# this script starts is ended when it ends, also on failure or interruption.
set -euo pipefail
cd "$(dirname "$0")/../.."
tree=$PWD
build=$(cd "${1:-build}" && pwd)
limit=${TREDBOX_KERNEL_TIMEOUT:-600}
t0=$(date +%s.%N)
stamp() { printf '[kernel test %6.1fs] %s\n' "$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN{print b - a}')" "$*"; }

for program in "$build/tredbox-cli" "$build/tests/kernel/gadget_responder"; do
  [ -x "$program" ] || { echo "$program: not built (build the project into $build first)" >&2; exit 1; }
done
case "$build/" in
  /tmp/*|/run/*|/proc/*|/sys/*|/dev/*)
    echo "$build: the guest mounts its own /tmp, /run, /proc, /sys and /dev; build elsewhere" >&2; exit 1 ;;
esac

bash scripts/install-packages.sh qemu-system-x86 busybox-static kmod udev >&2

# --- The kernel: Debian 12's, the version linux-image-amd64 names -------------------------
kernel_package() { apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-[0-9]/{print $2; exit}'; }
package=$(kernel_package)
if [ -z "$package" ]; then
  if [ "$(id -u)" -ne 0 ]; then sudo apt-get update -qq; else apt-get update -qq; fi
  package=$(kernel_package)
fi
[ -n "$package" ] || { echo "apt cannot name the package linux-image-amd64 depends on" >&2; exit 1; }
version=${package#linux-image-}
cache=${TREDBOX_KERNEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tredbox/kernel-$version}
if [ ! -f "$cache/complete" ]; then
  stamp "downloading and unpacking $package into $cache"
  rm -rf "$cache"
  mkdir -p "$cache/download"
  (cd "$cache/download" && apt-get download -qq "$package")
  dpkg-deb -x "$cache"/download/"$package"_*.deb "$cache/root"
  rm -rf "$cache/download"
  [ -f "$cache/root/boot/vmlinuz-$version" ] || { echo "$package has no boot/vmlinuz-$version" >&2; exit 1; }
  touch "$cache/complete"
fi
modules=$cache/root/lib/modules/$version

# --compare-only: no boot; the host's side again, over the outputs of the last guest run.
export cli=$build/tredbox-cli  # read by the helpers of cases.sh
scenarios=$tree/tests/kernel/scenarios
# shellcheck source=/dev/null
source tests/kernel/cases.sh
work=$build/kernel-test
qemu_status=0
if [ "${2:-}" != --compare-only ]; then
# --- The initramfs: busybox, the modules in the order their dependencies give, /init -----
rm -rf "$work"
mkdir -p "$work/initramfs"/{bin,proc,sys,dev,host,lib/modules} "$work/share/out"
initramfs=$work/initramfs
cp /bin/busybox "$initramfs/bin/busybox"
ln -s busybox "$initramfs/bin/sh"
declare -A added=()
order=()
add_module() {  # a module's dependencies first, then the module
  local name=$1 file dependency
  [ -n "${added[$name]:-}" ] && return
  added[$name]=1
  file=$(find "$modules" \( -name "$name.ko" -o -name "${name//_/-}.ko" -o -name "${name//-/_}.ko" \) | head -1)
  [ -n "$file" ] || { echo "module $name is not in $package" >&2; exit 1; }
  for dependency in $(modinfo -F depends "$file" | tr ',' ' '); do add_module "$dependency"; done
  cp "$file" "$initramfs/lib/modules/"
  order+=("$(basename "$file")")
}
for name in virtio_pci 9pnet_virtio 9p configfs dummy_hcd libcomposite usb_f_hid usb_f_serial hid usbhid hid-generic; do
  add_module "$name"
done
printf '%s\n' "${order[@]}" > "$initramfs/modules.order"
cp tests/kernel/init "$initramfs/init"
chmod +x "$initramfs/init"
(cd "$initramfs" && find . | busybox cpio -o -H newc 2>/dev/null | gzip -1 > "$work/initramfs.cpio.gz")

# What the guest script needs to know; it runs from the tree as the host sees it.
printf 'TREE=%q\nBUILD=%q\n' "$tree" "$build" > "$work/share/env"
# TREDBOX_KERNEL_WINE_CLI=tredbox-cli.exe: instead of the cases, try the Windows tool under
# Wine in the guest against the gadget (see guest.sh).
if [ -n "${TREDBOX_KERNEL_WINE_CLI:-}" ]; then
  printf 'WINE_CLI=%q\n' "$(realpath "$TREDBOX_KERNEL_WINE_CLI")" >> "$work/share/env"
fi

# The scenarios with an unplug: during backup at the first request for the third pedal (the
# exchange found on the virtual platform), and during watch.
mkdir -p "$work/share/scenarios"
probe=$work/backup-probe
run_tool "$probe" --simulate="$scenarios/three.json" --trace="$probe/trace.jsonl" backup probe.out.json
third=$(grep -n '"request": *"009502' "$probe/trace.jsonl" | head -1 | cut -d: -f1)
[ -n "$third" ] || { echo "backup on the virtual platform never read the third pedal; see $probe" >&2; exit 1; }
with_unplug() {  # scenario exchange -> the scenario with an unplug at that exchange
  sed "s/\"records\"/\"fault\": {\"kind\": \"unplug\", \"after\": $2}, \"records\"/" "$scenarios/$1"
}
with_unplug three.json $((third - 1)) > "$work/share/scenarios/unplug-backup.json"
with_unplug three.json 12 > "$work/share/scenarios/unplug-watch.json"

# --- The guest run -----------------------------------------------------------------------
stamp "booting $version in QEMU (TCG), console: $work/console.log"
qemu_pid=
end_qemu() { if [ -n "$qemu_pid" ]; then kill "$qemu_pid" 2>/dev/null || true; wait "$qemu_pid" 2>/dev/null || true; fi; }
trap end_qemu EXIT
trap 'end_qemu; exit 130' INT TERM
timeout --kill-after=10 "$limit" qemu-system-x86_64 -accel tcg -m 1024 -smp 2 \
  -nodefaults -no-user-config -display none -no-reboot \
  -serial "file:$work/console.log" \
  -kernel "$cache/root/boot/vmlinuz-$version" -initrd "$work/initramfs.cpio.gz" \
  -append "console=ttyS0 panic=-1 loglevel=4" \
  -virtfs local,path=/,mount_tag=hostroot,security_model=none,readonly=on,multidevs=remap \
  -virtfs "local,path=$work/share,mount_tag=share,security_model=none" &
qemu_pid=$!
set +e
wait "$qemu_pid"
qemu_status=$?
set -e
qemu_pid=
stamp "QEMU ended ($qemu_status)"
fi

guest_log=$work/share/out/guest.log
touch "$guest_log" "$work/share/out/compared.txt"
# --- The same commands on the virtual platform, here on the host ---------------------------
# (the guest's /tmp/share is $work/share here)
out=$work/share/out
results=$work/results.txt
grep -E '^(ok|FAIL|note) |^    ' "$guest_log" > "$results" || true
if ! grep -q '^guest run complete' "$guest_log"; then
  fail "the guest run did not complete (QEMU $qemu_status); see $work/console.log and $guest_log" >> "$results"
  tail -20 "$work/console.log" | sed 's/^/    /' >> "$results"
fi
host_path() { local p=$1; [ "${p#/tmp/share/}" != "$p" ] && p=$work/share/${p#/tmp/share/}; echo "$p"; }
export HOME=$work/home LANG=C.UTF-8
mkdir -p "$HOME"
while IFS= read -r line; do
  eval "set -- $line"
  name=$1 files=$2 scenario=$(host_path "$3"); shift 3
  real=$out/$name/real virtual=$out/$name/virtual
  rm -rf "$virtual"
  run_tool "$virtual" --simulate="$scenario" --trace="$virtual/trace.jsonl" "$@"
  normalized_log "$real"; normalized_log "$virtual"
  # shellcheck disable=SC2086  # the list of files
  if same_files "$name" "$real" "$virtual" $files >> "$results"; then
    ok "$name (exit $(cat "$real/exit.txt") in $(cat "$real/seconds.txt")s; the same $files as on the virtual platform)" >> "$results"
  fi
done < "$out/compared.txt"

# The recording made on the real stack replays with the same output.
rec=$out/record
if [ -f "$rec/show.jsonl" ]; then
  run_tool "$rec/replay" --simulate="$rec/show.jsonl" show
fi
if [ -f "$rec/show.jsonl" ] && [ "$(cat "$rec/real/exit.txt")" = 0 ] && same_files record "$rec/real" "$rec/replay" exit.txt stdout.txt >> "$results"; then
  ok "record (show --record on the real stack replays through --simulate with the same output)" >> "$results"
fi

# The window's flow against the virtual platform's; the window polls the pedals as long as
# it runs, so how often depends on the clock: the polls are left out of the traces.
window_program=$build/tests/kernel/window_on_kernel
if [ -x "$window_program" ] && [ -f "$out/window/real/exit.txt" ]; then
  dir=$out/window
  mkdir -p "$dir/virtual"
  status=0
  (cd "$dir/virtual" && exec env QT_QPA_PLATFORM=offscreen timeout -s KILL 120 "$window_program" \
     --simulate="$scenarios/three.json" --trace="$dir/virtual/trace.jsonl" < /dev/null > stdout.txt 2> stderr.txt) ||
    status=$?
  echo "$status" > "$dir/virtual/exit.txt"
  for side in real virtual; do
    grep -v '"request": *"0096' "$dir/$side/trace.jsonl" > "$dir/$side/trace-without-polls.jsonl" || true
  done
  if [ "$(cat "$dir/real/exit.txt")" != 0 ]; then
    fail "window: exit $(cat "$dir/real/exit.txt") on the real stack" >> "$results"
    sed 's/^/    /' "$dir/real/stdout.txt" >> "$results"
  elif same_files window "$dir/real" "$dir/virtual" exit.txt stdout.txt trace-without-polls.jsonl >> "$results"; then
    ok "window (search, selection, Program from the advanced dialog, Set 2 as on the virtual platform; $(grep -c '"request": *"0096' "$dir/real/trace.jsonl") polls)" >> "$results"
  fi
else
  note "window: not run ($window_program is built only with the windows)" >> "$results"
fi

cat "$results"
failed=$(grep -c '^FAIL ' "$results" || true)
passed=$(grep -c '^ok ' "$results" || true)
stamp "$passed passed, $failed failed; outputs in $out"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
