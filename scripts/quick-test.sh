#!/usr/bin/env bash
# The quick loop while changing the code: configures build/ with the tests and benchmarks as the
# test command builds them (also where run.sh left it configured without them), rebuilds it (the
# compiler cache keeps what did not change) and runs the plain tests: every unit, dialog, widget,
# CLI, fuzz-replay and layer test, without the end-to-end window run and the database loads,
# which take minutes of their own. It fails when no test ran.
# Arguments go to ctest, for example -R BuildSql to run the tests whose names match.
#   bash scripts/quick-test.sh [CTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/compiler-cache.sh
# Always configured: a build/ that run.sh made has the tests switched off in its cache, one that
# the test command made has one test per program, and an unchanged cache makes this step take a
# second. Here each GoogleTest case is a test of its own, to pick with -R.
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DTAVRINE_BUILD_BENCHMARKS=ON -DTAVRINE_TEST_EACH_CASE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)" \
  -E '^(e2e_|database_|cli_pipe_)' "$@"
