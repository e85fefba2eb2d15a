#!/usr/bin/env bash
# Two round trips from the courtyard (sector 0) to the altar chamber
# (sector 5) and back: the window caption names each texture request as the
# player arrives, the textures of the sectors around the player show, and the
# process does not grow from one round trip to the next.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
# One station on the floor of each sector along the route (the one in the
# hall far enough from the middle not to wake its lights); B moves the player
# on to the next, C back. The plan lists every arrival with its sector and
# the caption of the last request the streaming makes there ("-": none).
make_variant no-enemies quiet shuttle 10,0 -5,0 -27,0 -36,0 -47,0 -59,0 plan 2 >"$WORK/plan"
# Large blocks always come from their own mappings, so that what is freed
# leaves the process: otherwise glibc raises this threshold as blocks are freed
# and the heap creeps up by a megabyte now and then.
export MALLOC_MMAP_THRESHOLD_=131072
start_runtime
wait_for_frames 300
win=$(runtime_window)
[ -n "$win" ] || fail "no window of the runtime"

VIEW="214x120+213+100"  # the middle of the view, clear of the weapon and the HUD
SCENE="366x230+0+32"    # the left of the view, without the weapon and the counters

# Waits until the caption names the request expected last at this arrival;
# the requests before it take a few frames each.
caption_is() {
    CAPTION_SEEN=$(caption "$win")
    [ "$CAPTION_SEEN" = "$1" ]
}
wait_for_caption() {
    within_frames 3000 caption_is "$1" ||
        fail "in sector $2 the caption shows \"$CAPTION_SEEN\", not \"$1\""
}

# Presses the key until the view changes as a whole: the player has been moved.
view_moved() {
    awk_true "$(difference "$1" "$(grab after_move "$VIEW")") > 0.3"
}
move_with() {
    local key="$1" sector="$2" before
    before=$(grab before_move "$VIEW")
    for _ in 1 2 3; do
        hold_key "$key" 3
        within_frames 60 view_moved "$before" && return 0
    done
    fail "pressing $key did not move the player to sector $sector"
}

# The resident size without the frame's passing blocks: the least of ten
# readings over 60 frames.
least_rss_kb() {
    local least now
    least=$(rss_kb)
    for _ in $(seq 1 9); do
        pass_frames 6
        now=$(rss_kb)
        [ "$now" -lt "$least" ] && least=$now
    done
    echo "$least"
}

arrival=0
last=$(caption "$win")
trip=1
previous=0
rss=()
while read -r station sector expected; do
    if [ $arrival -gt 0 ]; then
        if [ "$station" -gt "$previous" ]; then move_with b "$sector"; else move_with c "$sector"; fi
    fi
    if [ "$expected" = - ]; then
        # Time for the release pass; no request may come.
        pass_frames 20
        seen=$(caption "$win")
        [ "$seen" = "$last" ] || fail "in sector $sector the caption shows \"$seen\", not \"$last\""
    else
        wait_for_caption "$expected" "$sector"
        last=$expected
        # Time for the last upload and the release pass.
        pass_frames 20
    fi
    if [ $trip = 1 ]; then
        img=$(grab "sector_$sector")
        busy=$(region_busy "$img" "$SCENE")
        awk_true "$busy > 0.1" || fail "in sector $sector the view looks untextured ($busy)"
    fi
    if [ $arrival -gt 0 ] && [ "$station" = 0 ]; then
        pass_frames 30
        rss+=("$(least_rss_kb)")
        echo "round trip $trip: VmRSS ${rss[-1]} kB"
        trip=$((trip + 1))
    fi
    previous=$station
    arrival=$((arrival + 1))
done <"$WORK/plan"
[ ${#rss[@]} = 2 ] || fail "the plan made ${#rss[@]} round trips"
# What remains varies by a megabyte or two from trip to trip; textures kept
# by mistake would add a quarter of a megabyte each, some thirty of them per
# round trip, and display lists kept by mistake more than that.
# AddressSanitizer holds freed blocks back for a while: its sizes say nothing.
grown=$((rss[1] - rss[0]))
if grep -q __asan_init "$RUNTIME"; then
    echo "a runtime built with AddressSanitizer: growth not judged"
elif [ $grown -gt 4096 ]; then
    fail "the process grew by $grown kB in the second round trip (${rss[*]})"
fi

press_escape
echo "stream test passed"
