#!/usr/bin/env bash
# Cross-builds tavrine-cli and the tests of the layers below the window for 64-bit Windows with
# Debian's mingw-w64, into build-windows/. Leaves build-windows/bin/tavrine-cli.exe, linked
# statically (it needs no DLL but Windows' own), with the sample settings and data beside it.
# Installs what it needs (only what is missing): the cross compiler, Wine to run the tests,
# GoogleTest's and CLI11's sources. The window stays a Linux program: Debian has no Qt for
# Windows.
#   bash scripts/build-windows.sh [CMAKE ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-missing.sh cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 \
  googletest libcli11-dev

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DTAVRINE_BUILD_GUI=OFF -DTAVRINE_BUILD_BENCHMARKS=OFF \
  "${launcher[@]}" "$@"
cmake --build build-windows -j "$(nproc)"

bash tests/windows/imports_only_system_dlls.sh build-windows/bin/tavrine-cli.exe
