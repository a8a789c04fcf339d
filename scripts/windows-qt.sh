#!/usr/bin/env bash
# Cross build of qtbase 6.4.2 (Debian 12's qt6-base source package) for Windows x86_64
# with MinGW-w64 (posix threads), using the Debian host Qt for moc, rcc and uic.
#
#   windows-qt.sh SOURCE_DIR INSTALL_PREFIX [JOBS]
#
# SOURCE_DIR is the unpacked `apt-get source qt6-base` (qt6-base-6.4.2+dfsg). Needs the
# packages g++-mingw-w64-x86-64-posix, gcc-mingw-w64-x86-64-posix, cmake, ninja-build,
# qt6-base-dev, qt6-base-dev-tools. About 35 min on 7 cores; 1.1 GB of build tree; the
# install is 84 MB (13 MB as tar.xz).
set -euo pipefail
src=$1 prefix=$2 jobs=${3:-$(nproc)}
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cat > "$build/mingw.cmake" <<T
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
T
# Debian's source drops src/3rdparty/wintab (tablet events off) and its cross patch turns
# androiddeployqt on. With OpenGL off, Qt 6.4 still compiles its dynamic-GL branch unless
# INPUT_opengl=no is given.
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$build/mingw.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
  -DFEATURE_dbus=ON -DFEATURE_dbus_linked=OFF -DFEATURE_testlib=ON
cmake --build "$build" -j"$jobs"
cmake --install "$build"
