#!/usr/bin/env bash
# UMO_RECORD writes down a real run's input, and umo-tool timedemo plays it
# back to where the player got: turned to face +z (yaw 180), the player walks
# from (13, -5) until the courtyard's north wall (z 9) stops it; a probe
# message tells that the real run's eye is within 1.0 of (13, 1, 8.6). The
# record holds a checkpoint every 50 frames, which the replay keeps to.
source "$(dirname "$0")/lib.sh"
# umo-tool is built beside the runtime.
TOOL="$(dirname "$RUNTIME")/umo-tool"
# The size whose first mouse-look step, as below, turns by the cursor's
# distance from (0, 0) whatever else changes.
start_xvfb 1920 1080
make_game_dir demo
make_variant quiet no-enemies player 13 -5 probe 13 1 8.6 "AT THE WALL"
# Every run writes its record (lib.sh), which this test reads back.
export UMO_RECORD_CHECKPOINTS=50
start_runtime
wait_for_frames 300

# The first move turns by the cursor's distance from (0, 0): yaw 110 + 420 / 6
# = 180 and pitch -90 + 540 / 6 = 0. The cursor then leaves the band around
# the centre and is put back, which is no movement.
xdotool mousemove 420 540
mouse_seen() { grep -qx "mouse 420 540" "$RECORD"; }
within_frames 120 mouse_seen || fail "the runtime did not see the mouse move"
# The wall is some 280 frames' walk away.
at_wall() { message_in "$(grab walking "300x30+10+35")" "300x30+0+0"; }
xdotool keydown w
within_frames 3000 at_wall || fail "the player did not reach the wall"
pass_frames 60  # against the wall: the position no longer changes
xdotool keyup w
press_escape

[ "$(head -1 "$RECORD")" = "umo-input 1" ] || fail "no record header: $(head -3 "$RECORD")"
grep -qx "screen 1920 1080" "$RECORD" || fail "the record has no screen size 1920 1080"
grep -qx "mouse 420 540" "$RECORD" || fail "the record has not the mouse move"
grep -q "^frame [0-9]* W printed:W$" "$RECORD" || fail "the record has no frame with W held"
grep "^frame " "$RECORD" | tail -1 | grep -q "^frame [0-9]* Escape$" ||
    fail "the record does not end with Escape"
frames=$(grep -c "^frame " "$RECORD")
checks=$(grep -c "^check " "$RECORD")
[ "$checks" = $((frames / 50)) ] || fail "the record has $checks checkpoints for $frames frames"
"$TOOL" timedemo "$GAME" --input "$RECORD" --check >"$WORK/check.out" 2>&1 ||
    fail "the replay left the record's checkpoints: $(cat "$WORK/check.out")"

replay() {
    "$TOOL" timedemo "$GAME" --input "$RECORD" --json 2>"$WORK/timedemo.err" ||
        fail "timedemo failed: $(cat "$WORK/timedemo.err")"
}
first=$(replay)
second=$(replay)
read -r n x y z < <(echo "$first" | python3 -c \
    'import json, sys; j = json.load(sys.stdin); print(j["frames"], *j["player"])')
[ "$n" = "$frames" ] || fail "the replay ran $n frames of $frames"
# Facing +z exactly, so x never changed; stopped by the wall at z 9, where
# the real run's probe saw the eye.
awk_true "$x == 13 && $z > 8.6 - 1 && $z < 9" || fail "the replay ended at $x $y $z"
[ "$(echo "$second" | python3 -c 'import json, sys; print(json.load(sys.stdin)["player"])')" = \
  "$(echo "$first" | python3 -c 'import json, sys; print(json.load(sys.stdin)["player"])')" ] ||
    fail "two replays ended in different places"
echo "record test passed"
