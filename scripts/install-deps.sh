#!/usr/bin/env bash
# Installs what building, running and testing Tredbox needs, from Debian's packages.
# Only missing packages are installed, so a second run takes a moment.
set -euo pipefail

packages=(
  build-essential clang cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins
  libhidapi-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  desktop-file-utils appstream man-db bash-completion
  xauth xvfb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The fuzz targets' compiler and run-time libraries.
bash "$(dirname "$0")/install-fuzz-deps.sh"
