#!/usr/bin/env bash
# Checks that no include runs upward between the source folders. Each folder may include
# itself and the folders listed for it, which all lie below it:
#   formats     hex text, checked JSON reading, file names (standard library and JSON only)
#   model       the pedal setting model (standard library only)
#   device      transport, link, command set, operations, search
#   simulation  the virtual foot switch, scenario files, request traces, demo options
#   services    shared by both programs: diagnostic log, message interface, shown texts
#   ui, cli     the windows, the command-line tool
#   app         the window program's entry
# Prints every include that breaks the rule and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A allowed=(
  [formats]=""
  [model]=""
  [device]="model"
  [simulation]="device model formats"
  [services]="device model"
  [ui]="services device model"
  [cli]="services simulation device model formats"
  [app]="ui services simulation device model"
)

status=0
for folder in */; do
  folder=${folder%/}
  if [[ ! -v allowed[$folder] ]]; then
    echo "src/$folder: a folder the layer rules do not know; add it to scripts/check-layers.sh" >&2
    status=1
    continue
  fi
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$line")
    [ "$target" = "$folder" ] && continue
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "src/$file includes from $target/, which $folder/ may not include: $line" >&2
      status=1
    fi
  done < <(grep -rnE '^#include "[^/"]+/' "$folder" --include='*.h' --include='*.cpp' || true)
done
[ "$status" -eq 0 ] && echo "no include runs upward"
exit "$status"
