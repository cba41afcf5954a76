#!/usr/bin/env bash
# Builds the static Qt for Windows that tredbox.exe links: Debian's own qtbase source (the
# version of the host's Qt tools, whose moc, rcc and uic the cross build uses), compiled by
# Debian's mingw-w64 (posix threads) with only what the window needs, installed into a
# cache folder outside the tree. Does nothing when that folder is complete, so the test
# command pays for the build once per machine.
#   bash scripts/build-windows-qt.sh            builds (if needed) and prints the folder
#   bash scripts/build-windows-qt.sh --folder   only prints the folder
#   bash scripts/build-windows-qt.sh --fetch    installs the packages and unpacks the source
#                                               (when needed), builds nothing, prints nothing
# The folder: $TREDBOX_WINDOWS_QT if set, otherwise
#   ${XDG_CACHE_HOME:-~/.cache}/tredbox/qt-VERSION-mingw-w64-gcc-VERSION-posix-HASH
# where HASH covers the options below, so a change of them builds a new Qt beside the old.
# TREDBOX_JOBS sets ninja's parallel jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++-mingw-w64-x86-64-posix   # the compiler, the Windows headers and import libraries
  qt6-base-dev qt6-base-dev-tools   # the host's Qt: moc, rcc, uic and their CMake files
  cmake ninja-build
  dpkg-dev xz-utils            # dpkg-source unpacks Debian's source package
)
if [ "${1:-}" != --folder ]; then
  bash scripts/install-packages.sh "${packages[@]}" >&2
fi

host_qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)   # 6.4.2+dfsg-10
qt_version=${host_qt_version%%+*}
qt_version=${qt_version%%-*}
compiler_package_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
compiler_version=${compiler_package_version%%-*}

# The cross compiler, as Qt's build and every later user of the installed Qt see it (the
# installed qt.toolchain.cmake loads this file from the Qt folder).
read -r -d '' toolchain <<'EOF' || true
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF                # static: tredbox.exe runs alone
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_optimize_size=ON             # -Os: a shorter build and a smaller program
  # Modules the window does not use.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
  # No OpenGL (the window paints with the raster engine). Dynamic OpenGL goes with it:
  # left on, the Windows platform plugin does not compile without OpenGL.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  # Debian's source lacks the Wacom header the tablet support includes.
  -DFEATURE_tabletevent=OFF
  # Direct2D stays on: DirectWrite's font database is built only with it. The Direct2D
  # platform plugin (the Windows plugin's sources compiled a second time) is not needed.
  -DFEATURE_direct2d1_1=OFF
  # No image format plugins: the window shows no pictures (PNG, built in, remains).
  -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF
  # Text shaping and FreeType: Windows' own font engines draw the texts (the window's
  # Japanese needs no shaping), and they are the longest of Qt's third-party builds.
  -DFEATURE_harfbuzz=OFF -DFEATURE_freetype=OFF
  # Dialogs, widgets and document formats the window never shows or writes.
  -DFEATURE_filedialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_pdf=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  # Qt's own copies of its third-party libraries, never the host's (found through
  # pkg-config, they would be Linux libraries).
  -DFEATURE_pkg_config=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF
  -DFEATURE_icu=OFF
  # Debian's patch builds this Android tool even in a cross build.
  -DFEATURE_androiddeployqt=OFF
)

hash=$(printf '%s\n' "$host_qt_version" "$compiler_package_version" "$toolchain" "${options[@]}" |
       sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tredbox
prefix=${TREDBOX_WINDOWS_QT:-$cache/qt-$qt_version-mingw-w64-gcc-$compiler_version-posix-$hash}
stamp=$prefix/.complete   # written last: the folder is whole

if [ "${1:-}" = --folder ] || [ -f "$stamp" ]; then
  if [ "${1:-}" != --fetch ]; then echo "$prefix"; fi
  exit 0
fi

started=$(date +%s)
work=$prefix.work           # source and build; removed once Qt is installed
mkdir -p "$work"
[ "${1:-}" = --fetch ] || echo "== Qt $qt_version for Windows into $prefix (a cold build takes 12 to 30 minutes on 2 cores)" >&2

# Debian's source packages: a deb-src entry beside each deb entry for Debian's archive, when
# the machine has none (a fresh Debian lists binary packages only).
add_debian_sources() {
  local sudo=
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
  local entries
  # Each stanza (blank lines and files part them) that names a Debian URI, as deb-src.
  entries=$(awk '
      function flush() { if (debian) print block; block = ""; debian = 0 }
      FNR == 1 || /^$/ { flush() }
      /^$/ { next }
      /^Types:/ { $0 = "Types: deb-src" }
      /^URIs:.*debian/ { debian = 1 }
      { block = block $0 "\n" }
      END { flush() }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  if [ -n "$entries" ]; then
    printf '%b' "$entries" | $sudo tee /etc/apt/sources.list.d/tredbox-debian-src.sources >/dev/null
  else
    grep -hE '^deb .*debian' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' |
      $sudo tee /etc/apt/sources.list.d/tredbox-debian-src.list >/dev/null
  fi
  $sudo apt-get update -qq >&2
}

if [ ! -f "$work/source/.unpacked" ]; then
  # Debian's source package of the host's Qt version.
  if [ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]; then
    echo "== adding deb-src entries for Debian's archive" >&2
    add_debian_sources
  fi
  if ! (cd "$work" && apt-get source --download-only "qt6-base=$host_qt_version" >&2); then
    echo "apt-get source qt6-base=$host_qt_version failed: Debian's archive must offer the source" >&2
    echo "of the installed Qt (a deb-src entry for it, and apt-get update)." >&2
    exit 1
  fi
  rm -rf "$work/source"
  dsc=$(ls "$work"/qt6-base_*.dsc)
  dpkg-source --no-check -x "$dsc" "$work/source" >/dev/null
  for patch in packaging/windows/qt-*.patch; do
    [ -e "$patch" ] || continue
    patch -d "$work/source" -p1 --forward <"$patch" >&2
  done
  touch "$work/source/.unpacked"
fi
if [ "${1:-}" = --fetch ]; then exit 0; fi

mkdir -p "$prefix"
printf '%s\n' "$toolchain" >"$prefix/mingw-w64-x86_64.cmake"
if [ ! -f "$work/build/build.ninja" ]; then
  cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >"$work/configure.log" 2>&1 || {
      tail -n 40 "$work/configure.log" >&2
      echo "Qt's configure failed; the whole log: $work/configure.log" >&2
      exit 1
    }
fi
NINJA_STATUS="[%f/%t %es] " cmake --build "$work/build" -j "${TREDBOX_JOBS:-$(nproc)}" >&2
cmake --install "$work/build" >/dev/null
rm -rf "$work"
touch "$stamp"
echo "== Qt for Windows built and installed in $(( ($(date +%s) - started) / 60 )) minutes" >&2
echo "$prefix"
