#!/usr/bin/env bash
# Checks that no include runs upward between the source folders. Each folder may include
# itself and the folders its row of the layer table in docs/architecture.md names (the
# last column; the build's link check reads the same table).
# Prints every include that breaks the rule and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A allowed=()
while IFS='|' read -r folder names; do
  allowed[$folder]=$names
done < <(sed -nE 's/^\| `src\/([a-z]+)\/` \|.*\| ([^|]*) \|$/\1|\2/p' ../docs/architecture.md |
         sed -E 's/nothing of ours//; s/[`,]//g')

status=0
for folder in */; do
  folder=${folder%/}
  if [[ ! -v allowed[$folder] ]]; then
    echo "src/$folder: a folder the layer rules do not know; add its row to the layer table in docs/architecture.md" >&2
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
