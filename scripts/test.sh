#!/usr/bin/env bash
# Builds Tavrine and runs every test, then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test there too; last, builds the fuzz targets with
# clang, libFuzzer and both sanitizers and runs each one for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Tests of the Qt window switch the leak checker off for themselves: Qt keeps caches to the end.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVRINE_SANITIZE=ON -DTAVRINE_BUILD_BENCHMARKS=OFF

# Only the libraries and the fuzz targets: no window, no tests, no benchmarks.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRINE_FUZZ=ON -DTAVRINE_BUILD_GUI=OFF -DTAVRINE_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz -j "$jobs"
bash scripts/fuzz.sh 60
