#!/usr/bin/env bash
# Builds Tavrine and runs every test in four stages: the plain build with every test; the
# AddressSanitizer + UndefinedBehaviorSanitizer build (clang) with every test but the end-to-end
# window run; the Windows cross build with its tests under Wine; and the libFuzzer programs that
# the sanitizer build made, 5 seconds each (a smoke run: every saved input is replayed by the
# tests already, and longer runs are scripts/fuzz.sh's). The end-to-end run, which mostly waits
# on its display, runs beside the later stages.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage's time goes to standard error as it ends, so that a slow run shows where.
stage_began=$SECONDS
stage_done() {
  echo "test.sh: $1 took $((SECONDS - stage_began)) s" >&2
  stage_began=$SECONDS
}

bash scripts/install-deps.sh tests/packages.txt

jobs=$(nproc)
source scripts/compiler-cache.sh

# build DIR CMAKE ARGUMENTS...
# With the compiler cache warm, linking is most of a build: LLVM's linker takes a third of the time
# of the system's. One ctest test per test program: starting a program for each of some nine
# hundred cases would cost more than the cases.
build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DBUILD_TESTING=ON -DTAVRINE_TEST_EACH_CASE=OFF \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}
# suite DIR CTEST ARGUMENTS...
suite() {
  local dir=$1
  shift
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@"
}

# The benchmarks are left to the quick loop, which builds them: nothing here runs them.
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRINE_BUILD_BENCHMARKS=OFF
stage_done "the plain build"
# The end-to-end run takes minutes of waiting on its display and little processor time; the rest
# runs beside it at a lower priority, so that its waits stay short.
e2e_log=build/e2e.log
suite build -R '^e2e_' >"$e2e_log" 2>&1 &
e2e_pid=$!
trap 'kill "$e2e_pid" 2>/dev/null || true' EXIT
renice -n 5 $$ >/dev/null

suite build -E '^e2e_'
stage_done "the plain tests"

# Tests of the Qt window switch the leak checker off for themselves: Qt keeps caches to the end.
# The window's code runs under the sanitizers in the in-process widget tests. -O1: the fuzzer
# gets through several times the inputs of an unoptimised build. Line tables are all the debug
# information a sanitizer's report needs, and they compile in a fifth less time than full.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
CC=clang CXX=clang++ build build-sanitize -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -O1" \
  -DTAVRINE_SANITIZE=ON -DTAVRINE_BUILD_BENCHMARKS=OFF
stage_done "the sanitizer build"
# What does not depend on the build ran above: the layer checks read the sources, and the database
# loads take bytes that the golden files pin and that the sanitized tests produce alike.
suite build-sanitize -E '^(e2e_|layer_|database_|cli_pipe_)'
stage_done "the sanitizer tests"

# Windows: Tavrine.exe, tavrine-cli and the layers below them cross-built, tested under Wine and
# compared byte for byte with the tavrine-cli built above.
bash scripts/test-windows.sh build/bin/tavrine-cli
stage_done "the Windows stage"

fuzz_status=0
bash scripts/fuzz.sh 5 build-sanitize || fuzz_status=$?
stage_done "the fuzz stage"

e2e_status=0
wait "$e2e_pid" || e2e_status=$?
stage_done "the rest of the end-to-end run"
trap - EXIT
cat "$e2e_log"
((fuzz_status == 0 && e2e_status == 0))
