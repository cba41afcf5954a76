#!/usr/bin/env bash
# Cross-builds the Windows programs with Debian's mingw-w64: the core, tredbox.exe (the
# window), tredbox-cli.exe and the test programs, into build-windows/ (or the folder
# given), statically linked; then packs both programs with their README into a zip.
#   bash scripts/build-windows.sh [BUILD_DIR [cmake options...]]
# Installs what it needs from Debian's packages first (only what is missing). The window
# links a static Qt built from Debian's Qt source by scripts/build-windows-qt.sh, once per
# machine (12 to 30 minutes on 2 cores; kept in ~/.cache/tredbox, see that script).
# TREDBOX_WINDOWS_GUI=OFF leaves the window (and the Qt build) out: a quick build of the
# command-line tool alone.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}
shift || true

packages=(
  cmake ninja-build ccache zip
  g++-mingw-w64-x86-64-posix   # the compiler and the Windows headers and import libraries
  wine64                       # runs the test programs (64-bit Wine alone is enough)
  googletest                   # GoogleTest's sources, built below with the cross compiler
  nlohmann-json3-dev           # header-only, used as it is
)
bash scripts/install-packages.sh "${packages[@]}"

toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
deps=$PWD/$dir/deps
mkdir -p "$dir"

# GoogleTest for Windows, built once per build folder from Debian's sources.
if [ ! -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ]; then
  echo "== GoogleTest for Windows"
  cmake -S /usr/src/googletest -B "$dir/googletest" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$dir/googletest" -j 2 >/dev/null
  cmake --install "$dir/googletest" >/dev/null
fi
# The JSON library is headers only: the host's copy serves, laid out as its own prefix so
# that no other host header reaches the cross compiler.
if [ ! -f "$deps/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
  mkdir -p "$deps/include" "$deps/share/cmake"
  cp -r /usr/include/nlohmann "$deps/include/"
  cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/"
fi

gui=${TREDBOX_WINDOWS_GUI:-ON}
if [ "$gui" = OFF ]; then
  cmake_toolchain=$toolchain
else
  # Qt for Windows: built once, then taken from the cache. Its toolchain file finds the
  # static Qt and the host's moc, rcc and uic, and loads ours.
  qt=$(bash scripts/build-windows-qt.sh)
  cmake_toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
fi

echo "== Windows build"
# A build folder configured before with another toolchain (an older Qt, or none) starts
# over: CMake reads the toolchain file only on the first configure.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$cmake_toolchain" "$dir/CMakeCache.txt"; then
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
cmake -S . -B "$dir" -G Ninja --toolchain "$cmake_toolchain" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DTREDBOX_WINDOWS_DEPS="$deps" \
  -DCMAKE_BUILD_TYPE=Release -DTREDBOX_GUI="$gui" -DTREDBOX_BENCH=OFF "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/Tredbox-*-win64.zip
(cd "$dir" && cpack -G ZIP >/dev/null)
if [ "$gui" != OFF ]; then ls "$dir"/tredbox.exe; fi
ls "$dir"/tredbox-cli.exe "$dir"/Tredbox-*-win64.zip
