#!/usr/bin/env bash
# Builds the Debian package (scripts/build-debian-package.sh, into OUT_DIR, default
# build-deb) and checks what a Debian user gets:
#   1. lintian --pedantic finds no error and no warning, and no info or pedantic tag either
#      unless debian/tredbox.lintian-overrides overrides it with a comment saying why
#      (one is: a misspelling lintian finds in the machine code);
#   2. the package holds every file, with the manual pages compressed, the copyright and
#      the changelog; no file names a made-up address (example.org and the like);
#   3. the menu entry and metainfo it installs pass desktop-file-validate and
#      appstreamcli validate --pedantic;
#   4. it depends on the Qt 6 and hidapi run-time libraries, the Qt platform plugins and a
#      Japanese font, recommends qt6-wayland and Qt's own translations (qt6-translations-l10n),
#      and apt can install it here;
#   5. its postinst reloads udev and does not fail where udev is not running; its
#      command-line tool runs.
#   bash scripts/check-debian-package.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh dpkg-dev debhelper lintian desktop-file-utils appstream

fail() {
  echo "check-debian-package: FAILED: $*" >&2
  exit 1
}

echo "-- dpkg-buildpackage -us -uc -b"
changes=$(bash scripts/build-debian-package.sh "${1:-build-deb}")
out=$(dirname "$changes")
debs=("$out"/tredbox_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "dpkg-buildpackage did not make exactly one tredbox .deb"
deb=${debs[0]}
echo "   $(basename "$deb")"
grep -E "^ *[0-9]+% tests passed" "$out/build.log" | sed 's/^/   dh_auto_test: /' || fail "dh_auto_test ran no test"

echo "-- lintian --pedantic"
passed=yes
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$changes" >"$out/lintian-all.txt" 2>&1 ||
  passed=no
# Its advice not to run as root is no finding about the package. Nor is the override of
# the misspelling in the machine code going unused: whether GCC splits "programmed" into
# the immediates lintian reads depends on the code around it, so the override is used in
# one build and not in the next.
unused_spelling='^I: tredbox: unused-override spelling-error-in-binary programm program '
grep -v -e '^running with root privileges is not recommended!$' -e "$unused_spelling" \
  -e '^N: 0 hints overridden; 1 unused override$' "$out/lintian-all.txt" >"$out/lintian.txt" || true
if [ "$passed" = no ] && ! grep -q "$unused_spelling" "$out/lintian-all.txt"; then
  : # lintian failed, and not over the unused override: whatever it said is in lintian.txt
elif [ "$passed" = no ]; then
  passed=yes
fi
if [ "$passed" = no ] || [ -s "$out/lintian.txt" ]; then
  cat "$out/lintian.txt" >&2
  fail "lintian found a tag that no comment in debian/tredbox.lintian-overrides explains"
fi
echo "   no tag"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
root=$work/root
app_id=io.github.tredbox.Tredbox

echo "-- the files"
files=(
  usr/bin/tredbox
  usr/bin/tredbox-cli
  usr/share/applications/$app_id.desktop
  usr/share/icons/hicolor/scalable/apps/$app_id.svg
  usr/share/metainfo/$app_id.metainfo.xml
  usr/share/man/man1/tredbox.1.gz
  usr/share/man/man1/tredbox-cli.1.gz
  usr/share/bash-completion/completions/tredbox-cli
  usr/share/doc/tredbox/copyright
  usr/share/doc/tredbox/changelog.gz
)
for f in "${files[@]}"; do
  [ -f "$root/$f" ] || fail "$(basename "$deb") does not contain /$f"
done
rules=$(cd "$root" && find . -path '*/udev/rules.d/*' -type f)
[ "$rules" = ./usr/lib/udev/rules.d/70-tredbox.rules ] || [ "$rules" = ./lib/udev/rules.d/70-tredbox.rules ] ||
  fail "the udev rule is not 70-tredbox.rules in udev's folder: $rules"
cmp -s "$root/${rules#./}" packaging/udev/70-tredbox.rules || fail "the packaged udev rule differs from the project's"
if grep -rIlE 'example\.(org|com|net)|@localhost' "$root"; then
  fail "the files above name a made-up address"
fi

echo "-- menu entry and metainfo"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate rejected the menu entry"
appstreamcli validate --pedantic --no-net --explain "$root/usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt" >&2; fail "appstreamcli validate rejected the metainfo"; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo names no project licence"

echo "-- relations"
depends=$(dpkg-deb -f "$deb" Depends)
echo "   Depends: $depends"
for p in libqt6widgets6 libqt6gui6 libqt6core6 libhidapi-hidraw0 qt6-qpa-plugins fonts-ipafont-gothic; do
  grep -qE "(^|[ ,|])$p( |,|\$)" <<<"$depends" || fail "$(basename "$deb") does not depend on $p"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-wayland qt6-translations-l10n; do
  [[ ", $recommends, " == *", $wanted, "* ]] || fail "$(basename "$deb") does not recommend $wanted (Recommends: $recommends)"
done
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "$(basename "$deb") names a home page the project does not have"
apt-get install --simulate --quiet=2 "$deb" >"$work/apt.txt" 2>&1 ||
  { cat "$work/apt.txt" >&2; fail "apt cannot install $(basename "$deb")"; }

echo "-- postinst and the packaged tool"
dpkg-deb -e "$deb" "$work/control"
grep -q 'udevadm control --reload-rules' "$work/control/postinst" || fail "the postinst does not reload the udev rules"
grep -q 'udevadm trigger --subsystem-match=hidraw' "$work/control/postinst" ||
  fail "the postinst does not trigger the hidraw devices"
# Where udev is missing or refuses (a chroot, a container) the install must still
# succeed. A stand-in udevadm that always fails keeps this machine's udev untouched.
mkdir -p "$work/fakebin"
printf '#!/bin/sh\nexit 1\n' >"$work/fakebin/udevadm"
chmod +x "$work/fakebin/udevadm"
PATH=$work/fakebin:$PATH sh "$work/control/postinst" configure || fail "the postinst fails where udev is not running"
(cd "$work" && "$root/usr/bin/tredbox-cli" --simulate list >"$work/list.txt" 2>&1) ||
  { cat "$work/list.txt" >&2; fail "the packaged tredbox-cli --simulate list failed"; }
grep -q '^No\.1 ' "$work/list.txt" || fail "the packaged tredbox-cli listed no foot switch"

echo "Debian package checks passed."
