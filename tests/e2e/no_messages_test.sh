#!/usr/bin/env bash
# Without messages.txt the window shows at once with its loading screen, the
# error report stands over it, the loading screen stays once the box is
# closed, and Alt+F4 ends the program.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
rm "$GAME/messages.txt"
start_runtime

wait_for_window Vrask "$STARTUP_GUARD" || fail "no error message box"
box=$(windows_named Vrask | head -1)
win=$(windows_named "Umo Runtime" | head -1)
[ -n "$win" ] || fail "no main window"
window_viewable "$win" || fail "the main window is not shown under the box"
runtime_alive || fail "the program ended with the box open"
xdotool key --window "$box" Return
sleep 1
runtime_alive || fail "the program ended when the box was closed"
[ -z "$(windows_named Vrask)" ] || fail "the box is still there"
window_viewable "$win" || fail "the main window went with the box"
loading_screen_in "$(shot after_box)" || fail "the loading screen does not show after the box"

xdotool key alt+F4
wait_for_exit || fail "Alt+F4 did not end the program"
echo "no messages test passed"
