#!/usr/bin/env bash
# Installs the dependencies, builds, and starts Tredbox.
#   scripts/start.sh            the demo, with a virtual foot switch
#   scripts/start.sh --real     the real foot switches plugged into this computer
#   scripts/start.sh ARGS...    the program with these arguments
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
if [ $# -eq 0 ]; then
  set -- --simulate
elif [ "$1" = "--real" ]; then
  shift
fi
exec ./build/tredbox "$@"
