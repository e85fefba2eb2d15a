#!/usr/bin/env bash
# The demo level in a real window: the loading screen, then lit, textured,
# fogged frames with the HUD; W walks; Escape ends the program.
source "$(dirname "$0")/lib.sh"
W=640
H=360
start_xvfb $W $H
make_game_dir demo
start_runtime

# The loading screen: the splash picture in the middle and the red label,
# before the first frame.
splash_shows() {
    img=$(grab loading)
    awk_true "$(region_stddev "$img" "437x191+$((W / 2 - 218))+$((H / 2 - 95))") > 0.05"
}
deadline=$((SECONDS + STARTUP_GUARD))
while :; do
    runtime_alive || fail "the runtime ended during start-up: $(cat "$WORK/runtime.out")"
    before=$(frames_run)
    splash_shows && break
    [ "$before" = 0 ] || fail "no splash picture seen before the first frame"
    [ $SECONDS -le $deadline ] || fail "no splash picture seen"
    sleep 0.02
done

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

# Frames: the black bars of the HUD over a scene that is not one colour;
# then a second's frames for the lights to come up.
wait_for_frames 300
pass_frames 60
img=$(shot frame)
colours=$(colour_count "$img")
[ "$colours" -gt 200 ] || fail "the scene has only $colours colours"

# The life digits: red, in x 25..85 and y 60..90 from the bottom.
red=$(region_channel "$img" "60x30+25+$((H - 90))" r)
green=$(region_channel "$img" "60x30+25+$((H - 90))" g)
awk_true "$red > $green + 0.1" || fail "no red life digits (r $red g $green)"

# Holding W for a second's frames changes the view.
before=$(shot before_walk)
hold_key w 60
pass_frames 5
after=$(shot after_walk)
moved=$(difference "$before" "$after")
awk_true "$moved > 0.02" || fail "walking did not change the view ($moved)"

press_escape
echo "play test passed"
