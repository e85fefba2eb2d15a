#!/usr/bin/env bash
# The shooter on the demo level: a click fires two cartridges (the magazine's
# 12 becomes 10), R reloads (12 again, the ammunition goes down), and a
# zombie that sees the player walks up and strikes (the life digits fall).
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
# In the courtyard, whose textures start-up loads, so the ground behind the
# counters stays as it is. The one zombie stands 8 units off, turned towards
# the player and 30 degrees right of the line of fire, so that no shot hits it.
make_variant quiet player 19 5 enemy 12.07 1 60
start_runtime
wait_for_frames 300

# The HUD's corner with the counters, and the counters in it (the HUD counts
# from the bottom: life at 60..90, the magazine at 30..55, the ammunition
# after it at 28..40).
CORNER="100x70+0+$((SCREEN_H - 95))"
LIFE="60x30+25+5"
MAGAZINE="30x25+25+40"
MAGAZINE_TENS="15x25+25+40"
MAGAZINE_ONES="15x25+40+40"
AMMO="14x12+57+55"

start=$(wait_for_still "$CORNER" 600) || fail "the counters' corner did not come to rest"
cp "$start" "$WORK/start.ppm"
start="$WORK/start.ppm"

# Whether a counter differs between two grabs of the corner.
changed() {
    awk_true "$(region_difference "$1" "$2" "$3") > 0.05"
}

# Waits at most $1 frames until the test named next holds for a grab of the
# corner; that grab is kept as the test's name.
hud_shows() {
    local now
    now=$(grab hud "$CORNER")
    "$1" "$now" || return 1
    cp "$now" "$WORK/$1.ppm"
}
wait_for_hud() {
    within_frames "$1" hud_shows "$2"
}

# 12 became 10: the same first digit, another second one.
magazine_changed() {
    ! changed "$start" "$1" "$MAGAZINE_TENS" && changed "$start" "$1" "$MAGAZINE_ONES"
}
magazine_refilled() { ! changed "$start" "$1" "$MAGAZINE" && changed "$start" "$1" "$AMMO"; }
life_changed() { changed "$start" "$1" "$LIFE"; }

# A press shorter than the shot's animation fires once: one let go as soon
# as a frame has seen it. A counter changes in the frame after.
for try in 1 2 3; do
    click_for_frames 1
    wait_for_hud 60 magazine_changed && break
    [ $try = 3 ] && fail "clicks did not take the magazine from 12 to 10"
done
changed "$start" "$WORK/magazine_changed.ppm" "$AMMO" && fail "firing changed the ammunition count"

# Reloading again with a full magazine does nothing.
for try in 1 2 3; do
    hold_key r 1
    wait_for_hud 60 magazine_refilled && break
    [ $try = 3 ] && fail "R did not refill the magazine from the ammunition"
done

# The zombie strikes some 80 frames after the start.
wait_for_hud 3000 life_changed || fail "the zombie did not take any life"
grab struck >/dev/null
press_escape
echo "shoot test passed"
