#!/usr/bin/env bash
# With --watch the runtime loads its level again when game.umg is replaced
# (as umo-tool build replaces it), keeping the player where they stand; a
# broken replacement shows its message and the level before plays on.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
make_variant quiet no-enemies player -5 0
start_runtime --watch
wait_for_frames 300

# The new level shows a message while the eye is at the player's start,
# where the player still stands.
make_variant probe -5 1 0 "LOADED AGAIN"
loaded() { grep -q "the level was loaded again" "$WORK/runtime.out" &&
    message_in "$(grab loaded "120x30+10+35")" "120x30+0+0"; }
within_frames 600 loaded || fail "the replaced level did not show: $(cat "$WORK/runtime.out")"

# A broken game file: its message, then the same level plays on.
head -c 10 "$GAME/game.umg" >"$GAME/broken.umg"
mv "$GAME/broken.umg" "$GAME/game.umg"
wait_for_window Vrask "$STALL_GUARD" || fail "no message box for the broken level"
box=$(windows_named Vrask | head -1)
xdotool key --window "$box" Return
pass_frames 30
message_in "$(grab after_box "120x30+10+35")" "120x30+0+0" ||
    fail "the level before did not play on after the broken one"
[ "$(grep -c "the level was loaded again" "$WORK/runtime.out")" = 1 ] ||
    fail "the broken level was taken: $(cat "$WORK/runtime.out")"
press_escape
echo "watch test passed"
