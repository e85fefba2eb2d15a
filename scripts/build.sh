#!/usr/bin/env bash
# Installs what is missing, then builds the runtime, the tool, the tests and
# the benchmarks into build/ (optimised, with debug info).
# Usage: scripts/build.sh [BUILD_DIR [extra cmake options...]]; JOBS cores (default all)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
