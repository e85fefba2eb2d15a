#!/usr/bin/env bash
# Without game.umg the error report shows over the loading screen, no frame
# runs, and the program stays until the box and the window are closed.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
rm "$GAME/game.umg"
start_runtime

wait_for_window Vrask "$STARTUP_GUARD" || fail "no error message box"
box=$(windows_named Vrask | head -1)
sleep 1
runtime_alive || fail "the program ended with the box open"
xdotool key --window "$box" Return
sleep 1
runtime_alive || fail "the program ended when the box was closed"
[ -z "$(windows_named Vrask)" ] || fail "the box is still there"
loading_screen_in "$(shot after_box)" || fail "the loading screen does not show after the box"

# The window stays until it is closed.
xdotool key alt+F4
wait_for_exit || fail "closing the window did not end the program"
echo "no game file test passed"
