#!/usr/bin/env bash
# The runtime plays the game directory its argument names, with the program
# elsewhere and started from elsewhere; a directory that is not there is
# refused before any window opens.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
RUNTIME="$(realpath "$RUNTIME")"
GAME="$WORK/level"
mkdir -p "$GAME"
cp -r "$DEMO_DIR"/. "$GAME"/
[ ! -e "$(dirname "$RUNTIME")/game.umg" ] || fail "the program's own directory holds a level"

status=0
(cd / && exec "$RUNTIME" "$WORK/none" >"$WORK/refused.out" 2>&1) || status=$?
[ "$status" = 2 ] || fail "a missing game directory gave status $status"
grep -q "none: no such directory" "$WORK/refused.out" || fail "no reason given: $(cat "$WORK/refused.out")"
grep -q "usage: umo-runtime \[GAME_DIR\]" "$WORK/refused.out" || fail "no usage shown"

(cd / && UMO_RECORD="$RECORD" exec "$RUNTIME" "$GAME" >"$WORK/runtime.out" 2>&1) &
RUNTIME_PID=$!
# Frames of the level: the HUD's bars over a scene, and no longer the
# loading screen (whose splash picture the bars' test alone would take).
wait_for_frames 300
level_shows() {
    hud_frame_shows && ! loading_screen_in "$WORK/frame.ppm"
}
within_frames 300 level_shows || fail "the loading screen stays"
[ -z "$(windows_named Vrask)" ] || fail "an error box shows: $(cat "$WORK/runtime.out")"
press_escape
echo "game directory argument test passed"
