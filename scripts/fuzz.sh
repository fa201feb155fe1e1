#!/usr/bin/env bash
# Runs every libFuzzer program of a clang sanitizer build for a bounded time, two at a time, each
# over a scratch copy of its committed corpus and regression files. Fails when any target reports
# a finding (crash, sanitizer report, broken property, time-out); the input that caused it is kept
# in <build>/findings/<target>/ for tests/fuzz/regressions/<target>/.
#
#   bash scripts/fuzz.sh [seconds per target, default 60] [build folder, default build-sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${2:-build-sanitize}
targets=()
for program in "$build"/bin/*_fuzz; do
  [[ -x "$program" ]] && targets+=("$(basename "$program")")
done
if ((${#targets[@]} == 0)); then
  echo "No libFuzzer programs in $build/bin: build it with clang and -DTAVRINE_SANITIZE=ON" >&2
  exit 1
fi
# The targets write the files they read for every input: memory-backed storage keeps that fast.
scratch_root=/tmp
[[ -d /dev/shm && -w /dev/shm ]] && scratch_root=/dev/shm
work=$(mktemp -d "$scratch_root/tavrine-fuzz-XXXXXX")
trap 'rm -rf "$work"' EXIT

run_target() {
  local target=$1
  local corpus=$work/$target
  local findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  local seeds=(tests/fuzz/corpus/"$target")
  [[ -d tests/fuzz/regressions/$target ]] && seeds+=(tests/fuzz/regressions/"$target")
  # libFuzzer takes folders only as corpora: seeds kept elsewhere join the scratch copy.
  local seed_target seed_path
  while read -r seed_target seed_path; do
    [[ $seed_target == "$target" ]] || continue
    if [[ -d $seed_path ]]; then cp "$seed_path"/* "$corpus"/; else cp "$seed_path" "$corpus"/; fi
  done < <(grep -v '^#' tests/fuzz/seeds_elsewhere.txt)
  if TMPDIR=$work "$build"/bin/"$target" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
      "$corpus" "${seeds[@]}" >"$work/$target.log" 2>&1; then
    echo "fuzz $target: $(grep -E '^stat::number_of_executed_units' "$work/$target.log" |
      awk '{print $2}') inputs in ${seconds} s, no finding"
  else
    echo "fuzz $target: FINDING (kept in $findings/)"
    grep -E 'ERROR|property broken|SUMMARY|Test unit written' "$work/$target.log" || true
    tail -n 40 "$work/$target.log"
    return 1
  fi
}

failed=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pids=()
  for target in "${targets[@]:i:2}"; do
    run_target "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
done
exit "$failed"
