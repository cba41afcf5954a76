#!/usr/bin/env bash
# Installs what building, running and testing Tredbox needs, from Debian's packages.
# Only missing packages are installed, so a second run takes a moment.
set -euo pipefail

packages=(
  build-essential clang cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins
  qt6-base-private-dev   # the window tests switch Qt's accessibility on to see its events
  qt6-l10n-tools python3       # lupdate for the English catalogue, and its table's generator
  qt6-translations-l10n        # Qt's own texts in Japanese (a text box's context menu, ...)
  libhidapi-dev libsystemd-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  desktop-file-utils appstream man-db bash-completion
  xauth xvfb
  dpkg-dev debhelper lintian   # the Debian package and its check
  weston qt6-wayland           # the window under a Wayland compositor
  libwayland-dev               # whether the compositor draws the windows' frames (its registry)
  qemu-system-x86 busybox-static kmod udev   # the test on a real Linux kernel (tests/kernel)
  at-spi2-core python3-pyatspi dbus   # the window read as a screen reader reads it (AT-SPI)
)

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"

# The fuzz targets' compiler and run-time libraries.
bash "$(dirname "$0")/install-fuzz-deps.sh"
