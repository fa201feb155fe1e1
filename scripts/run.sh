#!/usr/bin/env bash
# Installs what building and running need (only what is missing), builds Tavrine and tavrine-cli
# beside it, without tests or benchmarks, and starts the window, with the sample settings and
# data placed beside the executable by the build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
source scripts/compiler-cache.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DTAVRINE_BUILD_BENCHMARKS=OFF "${launcher[@]}"
cmake --build build --target Tavrine tavrine-cli tavrine_sample_data -j "$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Tavrine needs a display and none is set (no DISPLAY or WAYLAND_DISPLAY); to run it on a virtual one: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
exec build/bin/Tavrine
