#!/usr/bin/env bash
# On a Dvorak keyboard a level's script letter is the one printed on the key:
# the shuttle's B moves the player when the key printed B is held (in the
# place of N on a US keyboard), not when the key in B's place (printed X) is.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
setxkbmap -layout us -variant dvorak || fail "the X server takes no Dvorak layout"
make_game_dir demo
make_variant no-enemies quiet shuttle 10,0 -5,0
start_runtime
wait_for_frames 300

VIEW="320x180+160+90"
# Moving the player changes most of the view; what else moves there, little.
# Two seconds' frames or more let the lights come up.
pass_frames 120
rest=$(grab rest "$VIEW")

# The key in B's place: nothing happens.
hold_key x 10
pass_frames 10
alive_or_fail
after=$(grab after_x "$VIEW")
awk_true "$(difference "$rest" "$after") < 0.3" ||
    fail "the key in B's place (printed X) moved the player"

# The key printed B moves the player on.
moved() {
    awk_true "$(difference "$rest" "$(grab after_b "$VIEW")") > 0.3"
}
hold_key b 10
within_frames 60 moved || fail "the key printed B did not move the player"

press_escape
echo "keyboard layout test passed"
