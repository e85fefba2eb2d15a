#!/usr/bin/env bash
# Walking into a wall of the demo level: the player stops at it and never
# gets into it or past it, the view stays still while the key is held, and
# the program runs on.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
# At the foot of the stairway, looking up it (along -x); its north wall is
# 1.2 to the left (+z), and the wall's guard box keeps the eye 0.25 off its
# face. Probe messages tell where the eye got: within 1.0 of (-5, 1, 1.85)
# it is at the wall (z 0.85 or more), within 1.0 of (-5, 1, 2.05) it has
# passed the guard (z 1.05 or more) towards the face or into the wall.
make_variant quiet no-enemies player -5 0 \
    probe -5 1 1.85 "AT THE WALL" probe -5 1 2.05 "PAST THE GUARD OR IN THE WALL"
start_runtime
wait_for_frames 300
wait_for_streaming_idle 60 3000

SHORT="120x30+10+35"  # "AT THE WALL" ends at x 164
LONG="150x30+200+35"  # only the longer message reaches here
VIEW="330x160+0+100"  # left of the weapon, between the text line and the counters

at_wall() { message_in "$1" "$SHORT" && ! message_in "$1" "$LONG"; }
in_wall() { message_in "$1" "$LONG"; }

# Step left (A) towards the wall and keep pushing. At the walking speed
# the wall is some 30 frames away.
reached() {
    local img
    img=$(grab walking)
    in_wall "$img" && fail "the player walked into the wall"
    at_wall "$img"
}
xdotool keydown a
within_frames 600 reached || fail "the player did not reach the wall"
# Still pushing: the view comes to rest and the eye stays at the wall.
wait_for_still "$VIEW" 600 >/dev/null || fail "the view kept changing while the player pushed at the wall"
for n in 1 2; do
    img=$(grab "pushing_$n")
    in_wall "$img" && fail "the player got into the wall"
    at_wall "$img" || fail "the player left the wall while pushing against it"
    pass_frames 60
done
xdotool keyup a

alive_or_fail
press_escape
echo "wall test passed"
