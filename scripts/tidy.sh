#!/usr/bin/env bash
# Runs clang-tidy as .clang-tidy says over every source of src/ and tools/,
# JOBS at a time, from the compile commands of BUILD_DIR (default build/,
# which scripts/build.sh makes). Prints the findings and fails on any.
# Usage: scripts/tidy.sh [BUILD_DIR [PATH_REGEX...]]; with regular expressions
# only the sources whose paths match (scripts/tidy.sh build src/render/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
paths=("$@")
[ ${#paths[@]} -eq 0 ] && paths=("$root/src/" "$root/tools/")
tidy="$(command -v run-clang-tidy-14 || command -v run-clang-tidy)"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; build first (scripts/build.sh)" >&2
  exit 1
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
"$tidy" -p "$build" -j "${JOBS:-$(nproc)}" -quiet "${paths[@]}" >"$log" 2>&1 || status=$?
# clang-tidy's own chatter (counts of suppressed warnings, the commands it ran) is left out.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error):|^ ' |
  grep -vE '^clang-tidy|warnings? (generated|treated)' || true
if [ "$status" -ne 0 ]; then
  echo "tidy: findings above (checks in .clang-tidy)"
fi
exit "$status"
