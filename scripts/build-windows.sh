#!/usr/bin/env bash
# Cross-builds the window Tavrine.exe (on the Win32 API), tavrine-cli and their tests for 64-bit
# Windows with Debian's mingw-w64, into build-windows/. Leaves build-windows/bin/Tavrine.exe and
# build-windows/bin/tavrine-cli.exe, linked statically (they need no DLL but Windows' own), with
# the sample settings and data beside them. Installs what it needs (only what is missing): the
# cross compiler, Wine to run the tests, GoogleTest's and CLI11's sources.
#   bash scripts/build-windows.sh [CMAKE ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-missing.sh cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 \
  googletest libcli11-dev

source scripts/compiler-cache.sh
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DTAVRINE_BUILD_BENCHMARKS=OFF \
  "${launcher[@]}" "$@"
cmake --build build-windows -j "$(nproc)"

for program in tavrine-cli Tavrine; do
  bash tests/windows/imports_only_system_dlls.sh "build-windows/bin/$program.exe"
done
