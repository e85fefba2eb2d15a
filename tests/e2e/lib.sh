# Shared helpers of the end-to-end tests: a private X server, a copy of the
# demo game directory with the runtime beside it, screenshots and pixel checks.
set -euo pipefail

RUNTIME="$1"
DEMO_DIR="$2"
VARIANT="${3:-}"
CONVERT=/usr/bin/convert
IMPORT=/usr/bin/import
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER

WORK="$(mktemp -d /tmp/umo-e2e.XXXXXX)"
XVFB_PID=""
RUNTIME_PID=""

# Every wait is counted in the runtime's own frames, which it writes down one
# line each (UMO_RECORD, flushed frame by frame): movement and streaming go by
# frames, and a slow or busy machine stretches the frames, not their number.
RECORD="$WORK/run.rec"
# Hang guards in seconds, far beyond what the slowest machine needs: for a
# start-up (no frames yet), for a run that stops running frames, and for the
# process to end once its frames have ended.
STARTUP_GUARD=300
STALL_GUARD=120
EXIT_GUARD=120

cleanup() {
    [ -n "$RUNTIME_PID" ] && kill -9 "$RUNTIME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    # E2E_KEEP=DIR keeps the screenshots and the runtime's output for a look.
    if [ -n "${E2E_KEEP:-}" ]; then
        mkdir -p "$E2E_KEEP"
        cp "$WORK"/*.p[np][gm] "$WORK"/*.out "$WORK"/*.rec "$E2E_KEEP"/ 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display and exports DISPLAY. The server picks the
# display itself, so that tests run at the same time never share one. It does
# not reset when its last client goes, so that a keyboard layout set before
# the runtime starts stays. Arguments after the size go to Xvfb (more screens).
start_xvfb() {
    local w="${1:-640}" h="${2:-360}" n=""
    shift 2 || shift $#
    Xvfb -displayfd 3 -screen 0 "${w}x${h}x24" "$@" -nolisten tcp -noreset 3>"$WORK/display" \
        >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 100); do
        n=$(cat "$WORK/display" 2>/dev/null || true)
        [ -n "$n" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
        sleep 0.1
    done
    [ -n "$n" ] || fail "Xvfb did not start"
    export DISPLAY=":$n"
    SCREEN_W=$w
    SCREEN_H=$h
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb on :$n does not answer"
}

# Copies the demo directory (or makes an empty one) with the runtime beside it.
make_game_dir() {
    GAME="$WORK/game"
    mkdir -p "$GAME"
    if [ "${1:-demo}" = demo ]; then
        cp -r "$DEMO_DIR"/. "$GAME"/
    fi
    cp "$RUNTIME" "$GAME/umo-runtime"
}

# Starts the runtime in the game directory, with the options given.
start_runtime() {
    (cd "$GAME" && UMO_RECORD="$RECORD" exec ./umo-runtime "$@" >"$WORK/runtime.out" 2>&1) &
    RUNTIME_PID=$!
}

runtime_alive() {
    kill -0 "$RUNTIME_PID" 2>/dev/null
}

alive_or_fail() {
    runtime_alive || fail "the runtime ended: $(cat "$WORK/runtime.out")"
}

# Waits until the process has ended, at most EXIT_GUARD seconds (what comes
# after the frame loop does not go by frames); true if it ended.
wait_for_exit() {
    local deadline=$((SECONDS + EXIT_GUARD))
    while [ $SECONDS -le "$deadline" ]; do
        runtime_alive || { wait "$RUNTIME_PID" 2>/dev/null || true; RUNTIME_PID=""; return 0; }
        sleep 0.1
    done
    return 1
}

# Lines and frames the record holds so far.
record_lines() {
    local n
    n=$(wc -l <"$RECORD" 2>/dev/null) || true
    echo "${n:-0}"
}
frames_run() {
    local n
    n=$(grep -c '^frame ' "$RECORD" 2>/dev/null) || true
    echo "${n:-0}"
}

# Fails once the runtime has run no frame for STALL_GUARD seconds: called in
# every round of a wait with the frames seen; stall_reset starts the watch.
stall_reset() {
    STALL_FRAMES=-1
    STALL_SINCE=$SECONDS
}
stall_check() {
    if [ "$1" != "$STALL_FRAMES" ]; then
        STALL_FRAMES=$1
        STALL_SINCE=$SECONDS
    elif [ $((SECONDS - STALL_SINCE)) -gt $STALL_GUARD ]; then
        fail "the runtime ran no frame for $STALL_GUARD seconds"
    fi
}

# Runs the command given after $1 until it succeeds, for at most $1 frames of
# the runtime; false when those frames have passed first (the last try came
# after them). Each wait notes on standard error how many frames it took.
within_frames() {
    local limit="$1" end seen
    shift
    end=$(($(frames_run) + limit))
    stall_reset
    while :; do
        seen=$(frames_run)
        if "$@"; then
            echo "$1 after $((seen - end + limit)) of $limit frames" >&2
            return 0
        fi
        alive_or_fail
        if [ "$seen" -ge "$end" ]; then
            echo "$1 not within $limit frames" >&2
            return 1
        fi
        stall_check "$seen"
        sleep 0.05
    done
}

# Waits until the runtime has run $1 frames more.
pass_frames() {
    local end=$(($(frames_run) + $1)) seen
    stall_reset
    while seen=$(frames_run) && [ "$seen" -lt "$end" ]; do
        alive_or_fail
        stall_check "$seen"
        sleep 0.02
    done
}

# Waits for the first frame: start-up does not go by frames.
wait_for_first_frame() {
    local deadline=$((SECONDS + STARTUP_GUARD))
    while [ "$(frames_run)" = 0 ]; do
        alive_or_fail
        [ $SECONDS -le $deadline ] || fail "no frame within $STARTUP_GUARD seconds of the start"
        sleep 0.1
    done
}

# The word the record writes for a key as xdotool names it: a letter by the
# one printed on the key (what xdotool presses), other keys by their name.
record_word() {
    case "$1" in
        [a-z]) echo "printed:${1^^}" ;;
        shift) echo Shift ;;
        ctrl) echo Ctrl ;;
        Escape) echo Escape ;;
        *) fail "no record word for the key $1" ;;
    esac
}

# Frames after line $1 of the record in which the key word $2 was held.
frames_holding() {
    local n
    n=$(tail -n +"$(($1 + 1))" "$RECORD" | grep -cE "^frame .* $2( |\$)") || true
    echo "${n:-0}"
}
held_for() {
    [ "$(frames_holding "$1" "$2")" -ge "$3" ]
}
# Whether the last frame written saw the key word $1 held, or not.
last_frame_has() {
    grep '^frame ' "$RECORD" | tail -1 | grep -qE " $1( |\$)"
}
last_frame_without() {
    ! last_frame_has "$1"
}

# Presses with xdotool's commands $1 and $2 (down and up) what $3 names to
# them, which the record writes as $4, until $5 frames have seen it held; then
# lets go and waits for a frame that sees it up. The runtime polls: a press
# between two frames is lost.
press_for_frames() {
    local down="$1" up="$2" what="$3" word="$4" count="$5" from
    from=$(record_lines)
    xdotool "$down" "$what"
    within_frames $((count + 120)) held_for "$from" "$word" "$count" ||
        fail "the runtime did not see $word held for $count frames"
    xdotool "$up" "$what"
    within_frames 120 last_frame_without "$word" || fail "the runtime did not see $word let go"
}
hold_key() {
    local word
    word=$(record_word "$1")
    press_for_frames keydown keyup "$1" "$word" "$2"
}
click_for_frames() {
    press_for_frames mousedown mouseup 1 MouseLeft "$1"
}

# Escape ends the program: the frame that sees it held is the last one, and
# the process ends after it.
press_escape() {
    xdotool keydown Escape
    if ! within_frames 120 last_frame_has Escape; then
        xdotool keyup Escape
        fail "Escape did not end the frames"
    fi
    if ! wait_for_exit; then
        xdotool keyup Escape
        fail "Escape did not end the program"
    fi
    xdotool keyup Escape
    last_frame_has Escape || fail "frames ran on after the one that saw Escape"
}

shot() {
    "$IMPORT" -window root "$WORK/$1.png"
    echo "$WORK/$1.png"
}

# Mean brightness 0..1 of a region WxH+X+Y of an image (screen rows from the top).
region_mean() {
    "$CONVERT" "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:
}

# Mean of one channel (r, g or b) of a region.
region_channel() {
    "$CONVERT" "$1" -crop "$2" +repage -format "%[fx:mean.$3]" info:
}

# Standard deviation of a region: 0 for one flat colour.
region_stddev() {
    "$CONVERT" "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:standard_deviation]" info:
}

# Counts the distinct colours of an image.
colour_count() {
    "$CONVERT" "$1" -format "%k" info:
}

# Fraction of differing pixels between two images.
difference() {
    "$CONVERT" "$1" "$2" -compose difference -composite -colorspace Gray -threshold 4% \
        -format "%[fx:mean]" info:
}

awk_true() {
    awk "BEGIN { exit !($1) }"
}

# Window ids of top-level windows whose name matches $1.
windows_named() {
    xwininfo -root -tree 2>/dev/null | grep -E "^ *0x[0-9a-f]+ \"$1\":" | awk '{print $1}'
}

# Whether an X window is mapped and can be seen.
window_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"
}

# Whether a screenshot shows the loading screen: the splash picture in the
# middle of a black screen.
loading_screen_in() {
    local splash corner
    splash=$(region_stddev "$1" "437x191+$((SCREEN_W / 2 - 218))+$((SCREEN_H / 2 - 95))")
    corner=$(region_mean "$1" "100x100+0+0")
    awk_true "$splash > 0.05 && $corner < 0.01"
}

wait_for_window() {
    local name="$1" seconds="$2"
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -le "$deadline" ]; do
        [ -n "$(windows_named "$name")" ] && return 0
        sleep 0.2
    done
    return 1
}

# Turns the game directory's level into a variant for one test; the
# operations are those of level_variant.cpp.
make_variant() {
    "$VARIANT" "$GAME" "$@"
}

# A screenshot as PPM, much quicker to take than PNG while the runtime keeps
# the processors busy; of the whole screen or of a region WxH+X+Y.
grab() {
    local out="$WORK/$1.ppm"
    if [ -n "${2:-}" ]; then
        "$IMPORT" -window root -crop "$2" +repage "$out"
    else
        "$IMPORT" -window root "$out"
    fi
    echo "$out"
}

# Waits for the first frame, then at most $1 frames for one with the HUD's
# black bars over a scene that is not one colour.
wait_for_frames() {
    wait_for_first_frame
    within_frames "$1" hud_frame_shows ||
        fail "no frame with the HUD bars (top $HUD_TOP bottom $HUD_BOTTOM scene $HUD_SCENE)"
}
hud_frame_shows() {
    local img
    img=$(grab frame)
    HUD_TOP=$(region_mean "$img" "${SCREEN_W}x28+0+0")
    HUD_BOTTOM=$(region_mean "$img" "${SCREEN_W}x28+0+$((SCREEN_H - 28))")
    HUD_SCENE=$(region_stddev "$img" "${SCREEN_W}x$((SCREEN_H - 80))+0+40")
    awk_true "$HUD_TOP < 0.02 && $HUD_BOTTOM < 0.02 && $HUD_SCENE > 0.03"
}

# The runtime's window and its caption.
runtime_window() {
    xdotool search --pid "$RUNTIME_PID" 2>/dev/null | tail -1
}

caption() {
    xdotool getwindowname "$1" 2>/dev/null || true
}

# The runtime's resident memory in kB.
rss_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$RUNTIME_PID/status"
}

# Fraction of pixels of a region of an image that differ from their blurred
# neighbourhood: textured surfaces are busy, untextured ones flat.
region_busy() {
    "$CONVERT" "$1" -crop "$2" +repage -colorspace Gray \( +clone -blur 0x1 \) \
        -compose difference -composite -threshold 0.5% -format "%[fx:mean]" info:
}

# Fraction of differing pixels of the same region of two images.
region_difference() {
    "$CONVERT" "$1" "$2" -crop "$3" +repage -compose difference -composite -colorspace Gray \
        -threshold 4% -format "%[fx:mean]" info:
}

# Whether a message of the HUD shows in a region of the text line at the top
# (white glyphs in screen rows 35..65): a box WxH+X+Y within that line.
message_in() {
    awk_true "$("$CONVERT" "$1" -crop "$2" +repage -colorspace Gray -threshold 85% \
        -format "%[fx:mean]" info:) > 0.03"
}

# Waits until the texture streaming is idle: the caption, which names each
# request, has stayed the same for $1 frames; at most $2 frames in all.
wait_for_streaming_idle() {
    QUIET_WIN=$(runtime_window)
    QUIET_CAPTION=$(caption "$QUIET_WIN")
    QUIET_SINCE=$(frames_run)
    QUIET_FRAMES=$1
    within_frames "$2" caption_quiet || fail "the texture streaming did not come to rest"
}
caption_quiet() {
    local seen now
    seen=$(frames_run)
    now=$(caption "$QUIET_WIN")
    if [ "$now" != "$QUIET_CAPTION" ]; then
        QUIET_CAPTION=$now
        QUIET_SINCE=$seen
        return 1
    fi
    [ $((seen - QUIET_SINCE)) -ge "$QUIET_FRAMES" ]
}

# Waits at most $2 frames until a region WxH+X+Y of the screen looks the same
# in two grabs 10 frames apart (the first frames are drawn before the lights
# are set); prints the last grab. False when it did not come to rest.
wait_for_still() {
    STILL_REGION=$1
    grab still_1 "$1" >/dev/null
    within_frames "$2" region_still || return 1
    cp "$WORK/still_2.ppm" "$WORK/still.ppm"
    echo "$WORK/still.ppm"
}
region_still() {
    pass_frames 10
    grab still_2 "$STILL_REGION" >/dev/null
    awk_true "$(difference "$WORK/still_1.ppm" "$WORK/still_2.ppm") < 0.001" && return 0
    cp "$WORK/still_2.ppm" "$WORK/still_1.ppm"
    return 1
}
