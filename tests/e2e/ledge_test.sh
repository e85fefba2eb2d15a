#!/usr/bin/env bash
# Walking on the demo level keeps the eye on the ground: running up the
# stairway lifts it onto the landing 2.0 high, running off the balcony's edge
# drops it to the hall's floor, where the player then stands.
source "$(dirname "$0")/lib.sh"
start_xvfb 1920 1080
make_game_dir demo
# At the foot of the stairway, looking up it (along -x). Probe messages tell
# where the eye got: within 1.0 of (-16.6, 3, 0) it is up on the balcony
# (the eye 1.0 above its top at 2.0), within 1.0 of (-21, 1, 0) down on the
# hall's floor beyond the balcony's edge (x -18).
make_variant quiet no-enemies player -5 0 \
    probe -16.6 3 0 "UP HIGH" probe -21 1 0 "DOWN ON THE FLOOR OF THE HALL"
start_runtime
wait_for_frames 60

SHORT="80x30+10+35"    # "UP HIGH" ends at x 108
LONG="150x30+250+35"   # only the longer message reaches here
VIEW="1000x880+0+100"  # left of the weapon, below the text line

up_high() { message_in "$1" "$SHORT" && ! message_in "$1" "$LONG"; }
down_in_hall() { message_in "$1" "$LONG"; }

# Waits at most $1 seconds for the probe named next to show.
wait_for_probe() {
    local deadline=$((SECONDS + $1)) img
    while :; do
        runtime_alive || fail "the runtime ended: $(cat "$WORK/runtime.out")"
        img=$(grab running)
        "$2" "$img" && return 0
        [ $SECONDS -le $deadline ] || return 1
        sleep 0.1
    done
}

xdotool keydown shift keydown w
wait_for_probe 60 up_high || fail "the player did not get up onto the balcony"
wait_for_probe 30 down_in_hall || fail "the player did not come down into the hall"
xdotool keyup w keyup shift

# Landed: once the textures around have come and the hall's lights have
# flared up, the view comes to rest (it would not while the eye kept sinking).
wait_for_streaming_idle 2 60
wait_for_still "$VIEW" 20 >/dev/null || fail "the view did not come to rest after the drop"
grab standing >/dev/null

runtime_alive || fail "the runtime ended: $(cat "$WORK/runtime.out")"
xdotool keydown Escape
wait_for_exit 5 || fail "Escape did not end the program"
xdotool keyup Escape
echo "ledge test passed"
