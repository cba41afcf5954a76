# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix-threads variant, which
# std::thread and std::mutex need). Every program is linked statically, so each .exe runs
# on its own on Windows without the compiler's run-time DLLs.
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
# TREDBOX_WINDOWS_DEPS names a folder laid out as an install prefix with what the host's
# packages cannot give a Windows build: GoogleTest built by this compiler and the
# header-only JSON library (scripts/build-windows.sh fills it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TREDBOX_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TREDBOX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TREDBOX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TREDBOX_MINGW_TRIPLE}-windres)

set(TREDBOX_WINDOWS_DEPS "" CACHE PATH "Install prefix of the cross-built test and JSON libraries")
set(CMAKE_FIND_ROOT_PATH /usr/${TREDBOX_MINGW_TRIPLE} ${TREDBOX_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests of the cross build run under Wine (ctest prefixes each test program with it).
find_program(TREDBOX_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TREDBOX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TREDBOX_WINE})
endif()
