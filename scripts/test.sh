#!/usr/bin/env bash
# Builds Tavrine and runs every test, then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test but the end-to-end window run there too; last,
# builds the fuzz targets with clang, libFuzzer and both sanitizers and runs each for 45 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
# run_suite DIR "CTEST ARGUMENTS" CMAKE ARGUMENTS...
run_suite() {
  local dir=$1 test_arguments=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  # shellcheck disable=SC2086
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" $test_arguments
}

run_suite build "" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Tests of the Qt window switch the leak checker off for themselves: Qt keeps caches to the end.
# The window's code runs under the sanitizers in the in-process widget tests; the end-to-end run
# of the executable under Xvfb, minutes of waiting on a real display, runs in the plain suite.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build-sanitize "-E ^e2e_" -DCMAKE_BUILD_TYPE=Debug -DTAVRINE_SANITIZE=ON -DTAVRINE_BUILD_BENCHMARKS=OFF

# Windows: tavrine-cli and the layers below the window cross-built, tested under Wine and
# compared byte for byte with the tavrine-cli built above.
bash scripts/test-windows.sh build/bin/tavrine-cli

# Only the libraries and the fuzz targets: no window, no tests, no benchmarks.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRINE_FUZZ=ON -DTAVRINE_BUILD_GUI=OFF -DTAVRINE_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz -j "$jobs"
bash scripts/fuzz.sh 45
