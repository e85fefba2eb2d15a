#!/usr/bin/env bash
# The demo level in a real window: the loading screen, then lit, textured,
# fogged frames with the HUD; W walks; Escape ends the program.
source "$(dirname "$0")/lib.sh"
W=1280
H=720
start_xvfb $W $H
make_game_dir demo
start_runtime

# The loading screen: the splash picture in the middle and the red label.
saw_splash=0
for _ in $(seq 1 300); do
    runtime_alive || fail "the runtime ended during start-up: $(cat "$WORK/runtime.out")"
    img=$(grab loading)
    centre=$(region_stddev "$img" "437x191+$((W / 2 - 218))+$((H / 2 - 95))")
    if awk_true "$centre > 0.05"; then
        saw_splash=1
        break
    fi
    sleep 0.02
done
[ $saw_splash = 1 ] || fail "no splash picture seen"

# The label: red text 19 pixels high, 50 in from the picture's left edge and
# 50 up from its bottom edge, with nothing red just above or below it.
red_share() {
    "$CONVERT" "$img" -crop "$1" +repage -fx "r > 0.7 && g < 0.25 && b < 0.25" \
        -colorspace Gray -format "%[fx:mean]" info:
}
label_left=$((W / 2 - 441 / 2 + 50))
label_top=$((H / 2 - 193 / 2 + 193 - 50))
label=$(red_share "200x19+$label_left+$label_top")
above=$(red_share "200x10+$label_left+$((label_top - 10))")
below=$(red_share "200x10+$label_left+$((label_top + 19))")
awk_true "$label > 0.03 && $above == 0 && $below == 0" ||
    fail "no red label on the loading screen (label $label, above $above, below $below)"

# Frames: the black bars of the HUD over a scene that is not one colour.
deadline=$((SECONDS + 30))
while :; do
    runtime_alive || fail "the runtime ended: $(cat "$WORK/runtime.out")"
    img=$(shot frame)
    top=$(region_mean "$img" "${W}x28+0+0")
    bottom=$(region_mean "$img" "${W}x28+0+$((H - 28))")
    scene=$(region_stddev "$img" "${W}x$((H - 80))+0+40")
    if awk_true "$top < 0.02 && $bottom < 0.02 && $scene > 0.03"; then break; fi
    [ $SECONDS -le $deadline ] || fail "no frame with the HUD bars (top $top bottom $bottom scene $scene)"
    sleep 0.3
done
sleep 1
img=$(shot frame)
colours=$(colour_count "$img")
[ "$colours" -gt 200 ] || fail "the scene has only $colours colours"

# The life digits: red, in x 25..85 and y 60..90 from the bottom.
red=$(region_channel "$img" "60x30+25+$((H - 90))" r)
green=$(region_channel "$img" "60x30+25+$((H - 90))" g)
awk_true "$red > $green + 0.1" || fail "no red life digits (r $red g $green)"

# Holding W for a second changes the view.
before=$(shot before_walk)
hold_key w 1
sleep 0.3
after=$(shot after_walk)
moved=$(difference "$before" "$after")
awk_true "$moved > 0.02" || fail "walking did not change the view ($moved)"

# Escape ends the process within two seconds.
xdotool keydown Escape
if ! wait_for_exit 2; then
    xdotool keyup Escape
    fail "Escape did not end the program"
fi
xdotool keyup Escape
echo "play test passed"
