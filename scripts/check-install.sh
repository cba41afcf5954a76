#!/usr/bin/env bash
# Checks what a user installs: scripts/check-install.sh BUILD_DIR
#   1. cmake --install into a temporary folder puts every file in place;
#   2. the udev rule grants the foot switch through uaccess, never by mode;
#   3. desktop-file-validate and appstreamcli validate accept the menu entry and metainfo;
# The Debian package is checked by scripts/check-debian-package.sh.
# The build directory must have been built already. Exits non-zero at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

app_id=io.github.tredbox.Tredbox
rule=70-tredbox.rules
# Relative to the prefix; every file a user gets.
files=(
  bin/tredbox
  bin/tredbox-cli
  lib/udev/rules.d/$rule
  share/applications/$app_id.desktop
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/metainfo/$app_id.metainfo.xml
  share/man/man1/tredbox.1
  share/man/man1/tredbox-cli.1
  share/bash-completion/completions/tredbox-cli
)

fail() {
  echo "check-install: FAILED: $*" >&2
  exit 1
}

[ -f "$build/CMakeCache.txt" ] || fail "$build is not a configured build directory"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "-- cmake --install into a temporary folder"
stage=$work/stage
prefix=/usr
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install $build"; }
root=$stage$prefix
for f in "${files[@]}"; do
  [ -f "$root/$f" ] || fail "cmake --install did not install $prefix/$f"
done
for f in bin/tredbox bin/tredbox-cli; do
  [ -x "$root/$f" ] || fail "$prefix/$f is not executable"
done

echo "-- udev rule"
rule_file=$root/lib/udev/rules.d/$rule
# The seat rules turn the uaccess tag into an access list in 73-seat-late.rules; a rule
# that sorts after it would tag the node too late.
[[ "$rule" < "73-seat-late.rules" ]] || fail "$rule does not sort before 73-seat-late.rules"
rule_lines=$(grep -v '^[[:space:]]*#' "$rule_file" | grep -v '^[[:space:]]*$' || true)
for part in 'SUBSYSTEM=="hidraw"' 'ATTRS{idVendor}=="1f2c"' 'ATTRS{idProduct}=="0d3e"' 'TAG+="uaccess"'; do
  grep -qF "$part" <<<"$rule_lines" || fail "$rule does not contain $part"
done
if grep -qE 'MODE|GROUP|OWNER' <<<"$rule_lines"; then
  fail "$rule sets MODE, GROUP or OWNER; the foot switch is granted through uaccess only"
fi

echo "-- desktop-file-validate"
desktop-file-validate "$root/share/applications/$app_id.desktop" ||
  fail "desktop-file-validate rejected $app_id.desktop"
grep -q '^Exec=tredbox$' "$root/share/applications/$app_id.desktop" || fail "$app_id.desktop does not start tredbox"
grep -q "^Icon=$app_id\$" "$root/share/applications/$app_id.desktop" || fail "$app_id.desktop does not name the icon"

echo "-- appstreamcli validate"
appstreamcli validate --no-net --strict --pedantic "$root/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli validate rejected $app_id.metainfo.xml"
# The tree check also finds the menu entry that the metainfo's launchable names.
appstreamcli validate-tree --no-net --strict "$root" >"$work/tree.log" 2>&1 ||
  { cat "$work/tree.log" >&2; fail "appstreamcli validate-tree rejected the installed tree"; }

echo "-- manual pages render without warnings"
for page in tredbox tredbox-cli; do
  file=$root/share/man/man1/$page.1
  MANWIDTH=80 man --warnings -l "$file" >"$work/$page.txt" 2>"$work/$page.warnings" ||
    fail "man -l could not render $page.1"
  [ ! -s "$work/$page.warnings" ] || { cat "$work/$page.warnings" >&2; fail "$page.1 renders with warnings"; }
  grep -q "^NAME" "$work/$page.txt" || fail "$page.1 has no NAME section"
done

echo "-- bash completion parses and completes"
completion=$root/share/bash-completion/completions/tredbox-cli
bash -n "$completion" || fail "the bash completion does not parse"
complete_line() {
  bash -c 'source /usr/share/bash-completion/bash_completion && source "$1" && shift &&
           COMP_WORDS=("$@") && COMP_CWORD=$(($# - 1)) && COMP_LINE="$*" && COMP_POINT=${#COMP_LINE} &&
           { _tredbox_cli; printf "%s\n" "${COMPREPLY[@]}"; }' _ "$completion" "$@"
}
complete_line tredbox-cli se | grep -x set >/dev/null || fail "completion does not offer set"
complete_line tredbox-cli set 0 cl | grep -x click >/dev/null || fail "completion does not offer a setting kind"
complete_line tredbox-cli set 0 move up- | grep -x up-left >/dev/null || fail "completion does not offer a direction"
complete_line tredbox-cli --sim | grep -x -- --simulate >/dev/null || fail "completion does not offer --simulate"
complete_line tredbox-cli --vers | grep -x -- --version >/dev/null || fail "completion does not offer --version"
complete_line tredbox-cli restore --d | grep -x -- --dry-run >/dev/null || fail "completion does not offer restore --dry-run"
complete_line tredbox-cli watch --j | grep -x -- --json >/dev/null || fail "completion does not offer watch --json"
complete_line tredbox-cli doc | grep -x doctor >/dev/null || fail "completion does not offer doctor"
complete_line tredbox-cli doctor --j | grep -x -- --json >/dev/null || fail "completion does not offer doctor --json"

echo "-- installed tredbox-cli says its version"
"$root/bin/tredbox-cli" --version | grep -qx "tredbox-cli [0-9]*\.[0-9]*\.[0-9]*" ||
  fail "the installed tredbox-cli does not print its version"

echo "Install checks passed."
