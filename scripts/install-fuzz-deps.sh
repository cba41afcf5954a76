#!/usr/bin/env bash
# Installs what the fuzz targets need (scripts/fuzz.sh): Debian's clang and its run-time
# libraries, which hold libFuzzer and the sanitizers. Only missing packages are installed.
set -euo pipefail

packages=(clang libclang-rt-14-dev)

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
