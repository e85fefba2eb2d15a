#!/usr/bin/env bash
# The player's options on a real X server with two screens, which SDL counts
# as two displays: a display the machine lacks and a bad setting are refused
# before a window opens; the settings file and the command line together
# give the full-screen window the second display's size, move walking to the
# Up key and write the mouse options into the record; --window opens a normal
# window of its size, not kept on top. (SDL opens every window on the first X
# screen; on a desktop of several monitors, one X screen, the window goes to
# the display's place.)
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360 -screen 1 320x240x24
make_game_dir demo
export XDG_CONFIG_HOME="$WORK/config"
SETTINGS="$XDG_CONFIG_HOME/umo-runtime/settings"
mkdir -p "$(dirname "$SETTINGS")"

refused() {  # EXPECTED-TEXT ARGS...: the runtime ends at once, saying so, with no window
    local says="$1"
    shift
    rm -f "$RECORD"
    if (cd "$GAME" && UMO_RECORD="$RECORD" ./umo-runtime "$@" >"$WORK/refused.out" 2>&1); then
        fail "umo-runtime $* was not refused"
    fi
    grep -qF "$says" "$WORK/refused.out" || fail "umo-runtime $* said: $(cat "$WORK/refused.out")"
    [ ! -e "$RECORD" ] || fail "umo-runtime $* got as far as recording"
    [ -z "$(windows_named "Umo Runtime")" ] || fail "umo-runtime $* left a window"
}
refused "display 2 is not there; the displays are 0 (640x360 at 0,0), 1 (320x240 at 0,0)" \
    --display 2
printf 'hud-scale = 2\nmouse-scale = fast\n' >"$SETTINGS"
refused "$SETTINGS:2: expected a number above 0 and at most 100, found \"fast\""
printf 'bind = fire = W\n' >"$SETTINGS"
refused "$SETTINGS:1: W would both walk and fire"

printf '# mine\nbind = walk = Up\nmouse-scale = 2\n' >"$SETTINGS"
start_runtime --display 1 --invert-y --hud-scale 2
wait_for_first_frame
window=$(runtime_window)
geometry=$(xwininfo -id "$window")
echo "$geometry" | grep -q "Width: 320$" || fail "not display 1's width: $geometry"
echo "$geometry" | grep -q "Height: 240$" || fail "not display 1's height: $geometry"
grep -qx "screen 320 240" "$RECORD" || fail "the record's screen is not display 1's"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the full-screen window is not kept on top"
for line in "mouse-scale 2" "invert-y" "bind walk=Up"; do
    grep -qxF "$line" "$RECORD" || fail "the record's header lacks \"$line\": $(head -8 "$RECORD")"
done
# Up walks now, written as the walking key; W is only what a script may test.
press_for_frames keydown keyup Up "W" 20
from=$(record_lines)
hold_key w 20
[ "$(frames_holding "$from" "W")" = 0 ] || fail "W still walks"
press_escape

rm -f "$RECORD"  # the frames to wait for are the next run's
start_runtime --window 300x200
wait_for_first_frame
window=$(runtime_window)
geometry=$(xwininfo -id "$window")
echo "$geometry" | grep -q "Width: 300$" || fail "the window is not 300 wide: $geometry"
echo "$geometry" | grep -q "Height: 200$" || fail "the window is not 200 high: $geometry"
grep -qx "screen 300 200" "$RECORD" || fail "the record's screen is not the window's"
! xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the window is kept on top"
press_escape
echo "options test passed"
