#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test: once in a Release build with
# GCC and once under AddressSanitizer and UndefinedBehaviorSanitizer built with clang,
# so that two compilers and an optimised build are covered; the device tests also under
# ThreadSanitizer, every fuzz target for a few seconds, and the Windows build under Wine.
# Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# --- Qt for Windows (for the last step), when the cache does not hold it yet, is built in
# the background from here on at the lowest priority, so that it takes the cores the steps
# below leave idle (their single-threaded tests, QEMU, lintian) instead of running alone at
# the end. Its source is fetched first, in the foreground, so that no two apt-get run at once.
# Its output goes to build-windows/qt-build.log; the Windows step waits for it.
bash scripts/build-windows-qt.sh --fetch
mkdir -p build-windows
# Job control gives it a process group of its own (to end it whole), in this session, so
# that its nice value counts against the steps below (a session of its own would be a
# scheduling group of its own, sharing the cores equally with them).
set -m
nice -n 19 bash scripts/build-windows-qt.sh >build-windows/qt-build.log 2>&1 &
qt_build=$!
set +m
stop_qt_build() {
  if [ -n "$qt_build" ]; then kill -- "-$qt_build" 2>/dev/null || true; fi
}
trap stop_qt_build EXIT
# ------------------------------------------------------------------------------------------

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

echo "== Release build (GCC)"
TREDBOX_BUILD_TYPE=Release CC=gcc CXX=g++ bash scripts/build.sh build -DTREDBOX_WERROR=ON
ctest --test-dir build --output-on-failure --timeout 900
echo "== The window read as a screen reader reads it (AT-SPI)"
bash scripts/check-screen-reader.sh build

# --- Both programs on a real Linux kernel's usbhid, hidraw and hidapi: Debian's kernel in
# QEMU with the foot switch as a USB gadget (see README, "The test on a real Linux kernel").
echo "== The real Linux HID stack (Debian's kernel in QEMU)"
bash tests/kernel/run.sh build
# ------------------------------------------------------------------------------------------

echo "== Sanitizer build (ASan + UBSan, clang)"
TREDBOX_BUILD_TYPE=Debug CC=clang CXX=clang++ bash scripts/build.sh build-sanitize -DTREDBOX_SANITIZE=ON \
  -DTREDBOX_BENCH=OFF -DTREDBOX_WERROR=ON
ctest --test-dir build-sanitize --output-on-failure --timeout 900

# --- Race detection: the device tests (hidapi platform with its stand-in backend, virtual
# platform, link, operations, search) under ThreadSanitizer, in a small tree of their own.
# No suppressions: a report fails the run.
echo "== Device tests under ThreadSanitizer"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREDBOX_TSAN=ON \
  -DTREDBOX_GUI=OFF -DTREDBOX_BENCH=OFF -DTREDBOX_WERROR=ON >/dev/null
cmake --build build-tsan -j "$(nproc)" --target tredbox_device_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ./build-tsan/tests/tredbox_device_tests --gtest_brief=1
# ---------------------------------------------------------------------------------------

# --- Fuzzing smoke: every fuzz target for a few seconds from its seed corpus (the earlier
# findings among it). scripts/fuzz.sh SECONDS runs them longer.
echo "== Fuzz targets, a short run each"
bash scripts/fuzz.sh 5
# ---------------------------------------------------------------------------------------

if [ -f scripts/check-install.sh ]; then
  echo "== Install and package checks"
  bash scripts/check-install.sh build
fi
# --- The Debian package: dpkg-buildpackage in a copy of the project (build-deb/), lintian,
# its files and relations. Then the window under a Wayland compositor (weston, headless).
echo "== Debian package"
bash scripts/check-debian-package.sh build-deb
echo "== The window on Wayland"
bash scripts/check-wayland-window.sh build
# ------------------------------------------------------------------------------------------
# --- Windows: the cross build (mingw-w64) and its tests under Wine -------------------------
echo "== Windows build and its tests under Wine"
if ! wait "$qt_build"; then
  qt_build=
  tail -n 40 build-windows/qt-build.log >&2
  echo "Qt for Windows failed to build; the whole log: build-windows/qt-build.log" >&2
  exit 1
fi
qt_build=
grep '^== Qt for Windows built' build-windows/qt-build.log || true
bash scripts/test-windows.sh build -DTREDBOX_WERROR=ON
# ------------------------------------------------------------------------------------------

echo "All tests passed."
