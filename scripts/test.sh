#!/usr/bin/env bash
# The test command (CI runs it through .ci/run). Runs these stages in order,
# prints each one's time, and stops at the first that fails, naming it:
#   layers      the include layering (scripts/check_layers.sh), the format and
#               the paths the docs name (scripts/check_docs.sh)
#   build       everything into build/, warnings as errors
#   tidy        clang-tidy over src/ and tools/ (.clang-tidy)
#   unit        every test but the end-to-end runs
#   sanitizers  the same tests built with AddressSanitizer and
#               UndefinedBehaviorSanitizer, then the streaming and main-thread
#               queue tests (where threads meet) with ThreadSanitizer
#   e2e         the real program under Xvfb on the demo level, two at a time
#   fuzz        every reader for FUZZ_SECONDS each (default 20, 10 on fewer
#               than 4 cores) with clang
#   package     the Debian package of build/, checked, installed, run and
#               removed (scripts/package.sh, scripts/check_package.sh)
# STAGES="build unit" runs only those (a stage uses the builds earlier stages
# made). JOBS cores (default all).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
export JOBS="$jobs"
stages="${STAGES:-layers build tidy unit sanitizers e2e fuzz package}"

stage_layers() {
  bash "$root/scripts/check_layers.sh"
  bash "$root/scripts/check_format.sh"
  bash "$root/scripts/check_docs.sh"
}

stage_build() {
  # Line tables are all the debug information CI's failures need, and full
  # debug information takes a third of the build's time.
  bash "$root/scripts/build.sh" "$root/build" -DUMO_WERROR=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
}

stage_tidy() {
  bash "$root/scripts/tidy.sh" "$root/build"
}

stage_unit() {
  ctest --test-dir "$root/build" --output-on-failure -j"$jobs" -LE e2e
}

stage_sanitizers() {
  # The sanitized builds may warn where the sanitizers change what the
  # optimiser sees, so warnings do not fail them. Only the test programs.
  TARGETS=unit_tests bash "$root/scripts/build.sh" "$root/build-asan" -DUMO_SANITIZE=ON \
    -DUMO_BENCHMARKS=OFF
  # The GL driver keeps allocations until exit, so leak detection stays off.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs" -LE e2e
  TARGETS="test_streaming test_platform" \
    bash "$root/scripts/build.sh" "$root/build-tsan" -DUMO_TSAN=ON -DUMO_BENCHMARKS=OFF
  local t
  for t in test_streaming test_platform; do
    echo "$t under ThreadSanitizer"
    # The GL driver is not instrumented, so ThreadSanitizer cannot see its
    # locks and reports races between its rasteriser threads and the thread
    # that draws; with LP_NUM_THREADS=0 it rasterises on the drawing thread,
    # and every thread left is the project's own.
    LP_NUM_THREADS=0 ALSOFT_DRIVERS=null TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
      "$root/build-tsan/tests/$t" --gtest_brief=1
  done
}

stage_e2e() {
  # Each run starts its own X server and the program; two at a time keep
  # them from starving each other of the cores their timings assume.
  ctest --test-dir "$root/build" --output-on-failure -j2 -L e2e
}

stage_fuzz() {
  local seconds=20
  [ "$jobs" -lt 4 ] && seconds=10
  bash "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-$seconds}"
}

stage_package() {
  local deb
  deb="$(bash "$root/scripts/package.sh" "$root/build" | tail -1)"
  bash "$root/scripts/check_package.sh" "$deb"
}

bash "$root/scripts/install-deps.sh"
summary=()
for stage in $stages; do
  if ! declare -F "stage_$stage" >/dev/null; then
    echo "test.sh: no stage named $stage" >&2
    exit 2
  fi
  echo "=== stage $stage"
  start=$SECONDS
  # Each stage runs in a shell of its own, so that the first failing command
  # ends it and the failure is reported under the stage's name (outside a
  # condition: there bash would ignore set -e inside the stage).
  set +e
  (
    set -e
    "stage_$stage"
  )
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    echo "test.sh: stage $stage failed (exit $status) after $((SECONDS - start)) s" >&2
    exit 1
  fi
  summary+=("$stage $((SECONDS - start)) s")
  echo "=== stage $stage passed in $((SECONDS - start)) s"
done
printf 'test.sh: every stage passed:'
printf ' %s,' "${summary[@]}" | sed 's/,$//'
echo
