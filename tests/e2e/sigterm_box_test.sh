#!/usr/bin/env bash
# SIGTERM ends the program while its error box is open (it was ignored until
# the box was closed), and the box goes with it; after the box, too.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
rm "$GAME/game.umg"

start_runtime
wait_for_window Vrask "$STARTUP_GUARD" || fail "no error message box"
kill -TERM "$RUNTIME_PID"
wait_for_exit || fail "SIGTERM did not end the program while the box was open"
wait_for_window_gone() {
    local deadline=$((SECONDS + EXIT_GUARD))
    while [ $SECONDS -le "$deadline" ]; do
        [ -z "$(windows_named Vrask)" ] && return 0
        sleep 0.2
    done
    return 1
}
wait_for_window_gone || fail "the box stayed after the program ended"

# After the box, waiting for Escape over the loading screen.
start_runtime
wait_for_window Vrask "$STARTUP_GUARD" || fail "no error message box the second time"
xdotool key --window "$(windows_named Vrask | head -1)" Return
wait_for_window_gone || fail "the box did not close"
runtime_alive || fail "the program ended when the box was closed"
kill -TERM "$RUNTIME_PID"
wait_for_exit || fail "SIGTERM did not end the program waiting for Escape"
echo "sigterm box test passed"
