#!/usr/bin/env bash
# Checks the layering and the format, builds everything and runs every test, then runs the
# tests again from a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# then fuzzes every reader briefly (FUZZ_SECONDS each, default 20) so that a
# reader that crashes on a known kind of input fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/check_layers.sh"
bash "$root/scripts/check_format.sh"

# Warnings fail the build here; the sanitized build below may warn where
# the sanitizers change what the optimiser sees, so it does not.
bash "$root/scripts/build.sh" "$root/build" -DUMO_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

bash "$root/scripts/build.sh" "$root/build-asan" -DUMO_SANITIZE=ON -DUMO_BENCHMARKS=OFF
# The GL driver keeps allocations until exit, so leak detection stays off.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs" -LE e2e

bash "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
