#!/usr/bin/env bash
# Walking on the demo level keeps the eye on the ground: running up the
# stairway lifts it onto the landing 2.0 high, running off the balcony's edge
# drops it to the hall's floor, where the player then stands.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
# At the foot of the stairway, looking up it (along -x). Probe messages tell
# where the eye got: within 1.0 of (-16.6, 3, 0) it is up on the balcony
# (the eye 1.0 above its top at 2.0), within 1.0 of (-21, 1, 0) down on the
# hall's floor beyond the balcony's edge (x -18).
make_variant quiet no-enemies player -5 0 \
    probe -16.6 3 0 "UP HIGH" probe -21 1 0 "DOWN ON THE FLOOR OF THE HALL"
start_runtime
wait_for_frames 300

SHORT="80x30+10+35"   # "UP HIGH" ends at x 108
LONG="150x30+250+35"  # only the longer message reaches here
VIEW="330x160+0+100"  # left of the weapon, between the text line and the counters

up_high() { message_in "$1" "$SHORT" && ! message_in "$1" "$LONG"; }
down_in_hall() { message_in "$1" "$LONG"; }

# Whether the probe named next shows in a grab of the screen.
probe_shows() {
    "$1" "$(grab running)"
}

# Running, the balcony is some 120 frames away and the hall's floor some 35
# beyond its edge.
xdotool keydown shift keydown w
within_frames 1500 probe_shows up_high || fail "the player did not get up onto the balcony"
within_frames 600 probe_shows down_in_hall || fail "the player did not come down into the hall"
xdotool keyup w keyup shift

# Landed: once the textures around have come and the hall's lights have
# flared up, the view comes to rest (it would not while the eye kept sinking).
wait_for_streaming_idle 60 3000
wait_for_still "$VIEW" 600 >/dev/null || fail "the view did not come to rest after the drop"
grab standing >/dev/null

alive_or_fail
press_escape
echo "ledge test passed"
