#!/usr/bin/env bash
# A level whose frame script runs itself twice (each run twice more, as deep
# as runs nest) still plays: frames come, W walks, the cut-off run is noted
# once, and Escape ends the program.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
make_variant runs-itself-twice
start_runtime
wait_for_frames 300

before=$(grab before_walk)
hold_key w 60
pass_frames 5
after=$(grab after_walk)
moved=$(difference "$before" "$after")
awk_true "$moved > 0.02" || fail "walking did not change the view ($moved)"

notes=$(grep -c "instructions beyond the level.s own" "$WORK/runtime.out" || true)
[ "$notes" = 1 ] || fail "the cut-off run was noted $notes times: $(cat "$WORK/runtime.out")"

press_escape
echo "self run test passed"
