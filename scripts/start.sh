#!/usr/bin/env bash
# Installs the dependencies, builds, and starts Tredbox. Arguments go to the program;
# without any it starts the demo with a virtual foot switch.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
if [ $# -eq 0 ]; then set -- --simulate; fi
exec ./build/tredbox "$@"
