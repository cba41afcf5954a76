#!/usr/bin/env bash
# The programs against a real Linux HID stack: boots Debian 12's own kernel in QEMU
# (software emulation), makes the foot switch as a USB HID gadget on dummy_hcd (the
# virtual foot switch answering through tests/kernel/gadget_responder), and runs the
# cases of tests/kernel/guest.sh through the kernel's usbhid and hidraw drivers and
# Debian's libhidapi-hidraw, each compared with the same scenario on the virtual platform.
#   bash tests/kernel/run.sh [BUILD_FOLDER]     (default: build; needs tredbox-cli and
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

bash scripts/install-packages.sh qemu-system-x86 busybox-static kmod >&2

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

# --- The initramfs: busybox, the modules in the order their dependencies give, /init -----
work=$build/kernel-test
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
for name in virtio_pci 9pnet_virtio 9p configfs dummy_hcd libcomposite usb_f_hid hid usbhid hid-generic; do
  add_module "$name"
done
printf '%s\n' "${order[@]}" > "$initramfs/modules.order"
cp tests/kernel/init "$initramfs/init"
chmod +x "$initramfs/init"
(cd "$initramfs" && find . | busybox cpio -o -H newc 2>/dev/null | gzip -1 > "$work/initramfs.cpio.gz")

# What the guest script needs to know; it runs from the tree as the host sees it.
printf 'TREE=%q\nBUILD=%q\n' "$tree" "$build" > "$work/share/env"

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

guest_log=$work/share/out/guest.log
if ! grep -q '^guest run complete' "$guest_log" 2>/dev/null; then
  echo "the guest run did not complete (QEMU $qemu_status); see $work/console.log and $guest_log" >&2
  tail -20 "$work/console.log" >&2 || true
  exit 1
fi
grep -E '^(ok|FAIL|note) ' "$guest_log" || true
failed=$(grep -c '^FAIL ' "$guest_log" || true)
passed=$(grep -c '^ok ' "$guest_log" || true)
stamp "$passed passed, $failed failed; outputs in $work/share/out"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
