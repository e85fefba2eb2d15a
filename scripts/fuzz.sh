#!/usr/bin/env bash
# Builds the fuzz targets (and nothing else) with clang into build-fuzz/ and runs each for
# SECONDS (default 60), JOBS at a time (default: the number of cores). Prints
# per target the executions, executions per second, coverage (edges and
# features), inputs added to the corpus and findings; fails when a target
# found anything. The corpora grow in build-fuzz/corpus/, findings land in
# build-fuzz/findings/TARGET/.
# Usage: scripts/fuzz.sh [SECONDS]; FUZZ_TARGETS="wav bmp" to run some only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
jobs="${JOBS:-$(nproc)}"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
targets=(${FUZZ_TARGETS:-game_file game_file_disk object_file obj animation_file messages bmp tga
         jpeg material pack wav script level_frames obj_import json_build input_record
         replay})

bash "$root/scripts/install-deps.sh"
cxx="$(command -v clang++-14 || command -v clang++)"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUMO_FUZZ=ON \
    -DCMAKE_CXX_COMPILER="$cxx" "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_targets >/dev/null

# The record readers share one dictionary; a material file holds a JPEG.
dict_of() {
    case "$1" in
        game_file | game_file_disk | level_frames | object_file | animation_file) echo records ;;
        material) echo jpeg ;;
        obj_import) echo obj ;;
        replay) echo input_record ;;
        *) echo "$1" ;;
    esac
}

# Small inputs keep the script interpreter's and the replay's runs short (see
# their targets).
max_len_of() {
    case "$1" in
        script) echo 4000 ;;
        replay) echo 4000 ;;
        *) echo 0 ;;
    esac
}

run_target() {
    local t="$1" corpus="$build/corpus/$1" findings="$build/findings/$1" log="$build/logs/$1.log"
    mkdir -p "$corpus" "$findings" "$build/logs"
    local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1
                -artifact_prefix="$findings/")
    local dict="$root/fuzz/dict/$(dict_of "$t").dict"
    [[ -f "$dict" ]] && args+=(-dict="$dict")
    [[ "$(max_len_of "$t")" != 0 ]] && args+=(-max_len="$(max_len_of "$t")")
    local status=0
    ALSOFT_DRIVERS=null "$build/fuzz/fuzz_$t" "${args[@]}" "$corpus" "$build/fuzz/seeds/$t" \
        >"$log" 2>&1 || status=$?
    echo "$status" >"$build/logs/$t.status"
}

rm -rf "$build/logs" "$build/findings"
for t in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    run_target "$t" &
done
wait

stat_of() { sed -n "s/^stat::$2: *//p" "$1" | tail -1; }
failed=0
printf '%-16s %12s %9s %8s %8s %6s  %s\n' target executions exec/s edges features new findings
for t in "${targets[@]}"; do
    log="$build/logs/$t.log"
    execs="$(stat_of "$log" number_of_executed_units)"
    rate="$(stat_of "$log" average_exec_per_sec)"
    added="$(stat_of "$log" new_units_added)"
    cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
    ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
    found="$(find "$build/findings/$t" -type f | wc -l)"
    status="$(cat "$build/logs/$t.status")"
    note="$found"
    if [[ "$status" != 0 || "$found" != 0 ]]; then
        failed=1
        note="$found (exit $status; see $log)"
    fi
    printf '%-16s %12s %9s %8s %8s %6s  %s\n' "$t" "${execs:--}" "${rate:--}" "${cov:--}" \
        "${ft:--}" "${added:--}" "$note"
done
exit "$failed"
