#!/usr/bin/env bash
# Builds the Debian package from the project's files: scripts/build-debian-package.sh [OUT_DIR]
# dpkg-buildpackage writes its results beside the source tree, so it runs in a copy at
# OUT_DIR/tredbox (default build-deb/, below the project folder, which git ignores); the
# .deb files, .changes and .buildinfo end up in OUT_DIR. Prints the path of the .changes.
# The files copied are those git knows and the new ones it does not ignore, so that a
# build folder or another test's leftovers never reach the package. Uses the compiler
# cache of the caller (debhelper gives the build a home folder of its own).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mkdir -p "${1:-build-deb}" && cd "${1:-build-deb}" && pwd)
source_dir=$out/tredbox

rm -rf "$source_dir" "$out"/tredbox_* "$out"/tredbox-dbgsym_*
mkdir -p "$source_dir"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
  # A file git still lists but the work tree no longer has (deleted, not yet committed).
  if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
done | tar --null --no-recursion -T - -cf - | tar -xf - -C "$source_dir"

if command -v ccache >/dev/null; then
  CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
  export CCACHE_DIR
fi
(cd "$source_dir" && dpkg-buildpackage -us -uc -b -J"$(nproc)") >"$out/build.log" 2>&1 ||
  { tail -n 60 "$out/build.log" >&2; echo "build-debian-package: dpkg-buildpackage failed; see $out/build.log" >&2; exit 1; }
ls "$out"/tredbox_*.changes
