#!/usr/bin/env bash
# Makes the Windows program's icon, packaging/windows/tredbox.ico, from the application icon
# packaging/icons/tredbox.svg: the sizes Explorer and the task bar ask for (16 to 48 pixels
# as bitmaps, 256 as PNG). Run it after changing the SVG and commit the result; the build
# only reads the .ico.
#   bash scripts/make-windows-icon.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh librsvg2-bin icoutils
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(16 20 24 32 40 48 64 256)
pictures=()
for size in "${sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" packaging/icons/tredbox.svg
  pictures+=("$work/$size.png")
done
icotool -c -o packaging/windows/tredbox.ico --raw="$work/256.png" "${pictures[@]:0:${#pictures[@]}-1}"
echo "saved packaging/windows/tredbox.ico"
