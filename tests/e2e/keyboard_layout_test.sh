#!/usr/bin/env bash
# On a Dvorak keyboard a level's script letter is the one printed on the key:
# the shuttle's B moves the player when the key printed B is held (in the
# place of N on a US keyboard), not when the key in B's place (printed X) is.
source "$(dirname "$0")/lib.sh"
W=1024
H=600
start_xvfb $W $H
setxkbmap -layout us -variant dvorak || fail "the X server takes no Dvorak layout"
make_game_dir demo
make_variant no-enemies quiet shuttle 10,0 -5,0
start_runtime
wait_for_frames 60

VIEW="512x300+256+150"
# Moving the player changes most of the view; what else moves there, little.
sleep 2
rest=$(grab rest "$VIEW")

# The key in B's place: nothing happens.
hold_key x 0.5
sleep 0.5
runtime_alive || fail "the runtime ended: $(cat "$WORK/runtime.out")"
after=$(grab after_x "$VIEW")
awk_true "$(difference "$rest" "$after") < 0.3" ||
    fail "the key in B's place (printed X) moved the player"

# The key printed B moves the player on.
moved=0
for _ in 1 2 3; do
    hold_key b 0.5
    sleep 0.5
    after=$(grab after_b "$VIEW")
    if awk_true "$(difference "$rest" "$after") > 0.3"; then
        moved=1
        break
    fi
done
[ $moved = 1 ] || fail "the key printed B did not move the player"

xdotool keydown Escape
wait_for_exit 5 || fail "Escape did not end the program"
xdotool keyup Escape
echo "keyboard layout test passed"
