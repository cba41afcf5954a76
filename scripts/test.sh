#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test: once in a Release build with
# GCC and once under AddressSanitizer and UndefinedBehaviorSanitizer built with clang,
# so that two compilers and an optimised build are covered. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

echo "== Release build (GCC)"
TREDBOX_BUILD_TYPE=Release CC=gcc CXX=g++ bash scripts/build.sh build -DTREDBOX_WERROR=ON
ctest --test-dir build --output-on-failure

echo "== Sanitizer build (ASan + UBSan, clang)"
TREDBOX_BUILD_TYPE=Debug CC=clang CXX=clang++ bash scripts/build.sh build-sanitize -DTREDBOX_SANITIZE=ON \
  -DTREDBOX_BENCH=OFF -DTREDBOX_WERROR=ON
ctest --test-dir build-sanitize --output-on-failure

if [ -f scripts/check-install.sh ]; then
  echo "== Install and package checks"
  bash scripts/check-install.sh build
fi
# --- Windows: the cross build (mingw-w64) and its tests under Wine -------------------------
echo "== Windows build and its tests under Wine"
bash scripts/test-windows.sh build -DTREDBOX_WERROR=ON
# ------------------------------------------------------------------------------------------

echo "All tests passed."
