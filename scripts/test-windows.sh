#!/usr/bin/env bash
# The Windows programs' tests, run under Wine: cross-builds them (scripts/build-windows.sh),
# runs the core, window and command-line test programs, tredbox.exe on a virtual display
# (scripts/check-windows-window.sh; TREDBOX_WINDOWS_GUI=OFF leaves the window out) and the
# Windows platform's own tests, and checks that tredbox-cli.exe prints what the Linux build
# prints and that its search goes through SetupAPI to the normal end.
#   bash scripts/test-windows.sh [LINUX_BUILD_DIR [cmake options...]]
# LINUX_BUILD_DIR (default: build) holds the Linux tredbox-cli, already built; the cmake
# options go to the Windows build.
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build=${1:-build}
shift || true
dir=build-windows

bash scripts/build-windows.sh "$dir" "$@"

# Wine: its own prefix inside the build folder, no window, no messages, no Mono or Gecko
# installers (nothing here needs them).
export WINEPREFIX=$PWD/$dir/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== Wine prefix"
  "$wine" wineboot --init >/dev/null 2>&1
  "$wineserver" -w
fi

echo "== Windows test programs under Wine"
ctest --test-dir "$dir" --output-on-failure --timeout 900

echo "== The console's code pages after tredbox-cli.exe, in a console"
# Wine gives a program a console only on a terminal; script(1) lends it one (its screen
# output is the console's drawing, so the results go to a file). The same test program
# skips under ctest above, which has none; here a skip is a failure.
console_results=$PWD/$dir/console-tests.txt
code=0
script -qec "\"$wine\" \"$PWD/$dir/tests/cli/tredbox_console_tests.exe\" --gtest_brief=1 >\"$console_results\" 2>&1" \
  /dev/null </dev/null >/dev/null || code=$?
cat "$console_results"
if [ "$code" != 0 ] || grep -q SKIPPED "$console_results"; then
  echo "the console tests failed or found no console" >&2
  exit 1
fi

echo "== tredbox-cli.exe against the Linux tredbox-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"; "$wineserver" -k >/dev/null 2>&1 || true' EXIT
linux_cli=$PWD/$linux_build/tredbox-cli
windows_cli=$PWD/$dir/tredbox-cli.exe
# Same command, same output (Windows ends its lines with CR LF) and the same exit code.
same_output() {
  local linux_code=0 windows_code=0
  (cd "$work" && "$linux_cli" "$@" >linux.out 2>linux.err) || linux_code=$?
  (cd "$work" && "$wine" "$windows_cli" "$@" >windows.out 2>windows.err) || windows_code=$?
  for stream in out err; do
    tr -d '\r' <"$work/windows.$stream" >"$work/windows.$stream.lf"
    if ! cmp -s "$work/linux.$stream" "$work/windows.$stream.lf"; then
      echo "tredbox-cli.exe $* prints another standard $stream than tredbox-cli:" >&2
      diff "$work/linux.$stream" "$work/windows.$stream.lf" >&2 || true
      return 1
    fi
  done
  if [ "$linux_code" != "$windows_code" ]; then
    echo "tredbox-cli.exe $* ends with $windows_code, tredbox-cli with $linux_code" >&2
    return 1
  fi
}
same_output --simulate show
same_output --simulate list
same_output --simulate show --json
cp examples/two-foot-switches.json "$work/"
same_output --simulate=two-foot-switches.json list
same_output --simulate=two-foot-switches.json show --device 2
same_output describe 0 01060000000000000000000000
same_output set --help
same_output --simulate set 9 key a

echo "== tredbox-cli.exe list: a real SetupAPI search"
code=0
(cd "$work" && "$wine" "$windows_cli" --log list >list.out 2>list.err) || code=$?
if [ "$code" != 3 ]; then
  echo "tredbox-cli.exe list ended with $code, not 3 (no foot switch):" >&2
  cat "$work/list.err" >&2
  exit 1
fi
last=$(tail -n 1 "$work/Tredbox.log" | tr -d '\r')
if [ "${last#* }" != "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)" ]; then
  echo "the search did not end normally; Tredbox.log:" >&2
  cat "$work/Tredbox.log" >&2
  exit 1
fi
echo "tredbox-cli.exe list: $(grep -c 'DeviceIDFromRegistry = ' "$work/Tredbox.log" || true) HID interfaces seen, no foot switch, exit code 3"
"$wineserver" -w

if [ "${TREDBOX_WINDOWS_GUI:-ON}" = ON ]; then
  bash scripts/check-windows-window.sh "$dir"
fi
echo "Windows tests passed."
