#!/usr/bin/env bash
# Installs what is missing, then builds the runtime, the tool, the tests and
# the benchmarks into build/ (optimised, with debug info). Uses Ninja when it
# is installed (a build directory keeps the generator it was made with).
# Usage: scripts/build.sh [BUILD_DIR [extra cmake options...]]; JOBS cores (default all);
# TARGETS="test_core test_scene" builds only those.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true

bash "$root/scripts/install-deps.sh"
generator=()
if command -v ninja >/dev/null && [ ! -f "$build/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
targets=()
for t in ${TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j"${JOBS:-$(nproc)}" "${targets[@]}"
