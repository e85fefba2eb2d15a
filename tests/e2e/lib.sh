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

cleanup() {
    [ -n "$RUNTIME_PID" ] && kill -9 "$RUNTIME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    # E2E_KEEP=DIR keeps the screenshots and the runtime's output for a look.
    if [ -n "${E2E_KEEP:-}" ]; then
        mkdir -p "$E2E_KEEP"
        cp "$WORK"/*.p[np][gm] "$WORK"/*.out "$E2E_KEEP"/ 2>/dev/null || true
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
# the runtime starts stays.
start_xvfb() {
    local w="${1:-1280}" h="${2:-720}" n=""
    Xvfb -displayfd 3 -screen 0 "${w}x${h}x24" -nolisten tcp -noreset 3>"$WORK/display" \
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

start_runtime() {
    (cd "$GAME" && exec ./umo-runtime >"$WORK/runtime.out" 2>&1) &
    RUNTIME_PID=$!
}

runtime_alive() {
    kill -0 "$RUNTIME_PID" 2>/dev/null
}

# Waits until the process has ended, at most $1 seconds; true if it ended.
wait_for_exit() {
    local deadline=$((SECONDS + $1))
    while [ $SECONDS -le "$deadline" ]; do
        runtime_alive || { wait "$RUNTIME_PID" 2>/dev/null || true; RUNTIME_PID=""; return 0; }
        sleep 0.1
    done
    return 1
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

hold_key() {
    local key="$1" seconds="$2"
    xdotool keydown "$key"
    sleep "$seconds"
    xdotool keyup "$key"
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

# Waits at most $1 seconds for frames: the HUD's black bars over a scene that
# is not one colour.
wait_for_frames() {
    local deadline=$((SECONDS + $1)) img top bottom scene
    while :; do
        runtime_alive || fail "the runtime ended: $(cat "$WORK/runtime.out")"
        img=$(grab frame)
        top=$(region_mean "$img" "${SCREEN_W}x28+0+0")
        bottom=$(region_mean "$img" "${SCREEN_W}x28+0+$((SCREEN_H - 28))")
        scene=$(region_stddev "$img" "${SCREEN_W}x$((SCREEN_H - 80))+0+40")
        if awk_true "$top < 0.02 && $bottom < 0.02 && $scene > 0.03"; then return 0; fi
        [ $SECONDS -le "$deadline" ] || fail "no frame with the HUD bars (top $top bottom $bottom scene $scene)"
        sleep 0.2
    done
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
# request, has stayed the same for $1 seconds; at most $2 seconds in all.
wait_for_streaming_idle() {
    local quiet="$1" deadline=$((SECONDS + $2)) win last now since=$SECONDS
    win=$(runtime_window)
    last=$(caption "$win")
    while [ $((SECONDS - since)) -lt "$quiet" ]; do
        runtime_alive || fail "the runtime ended: $(cat "$WORK/runtime.out")"
        [ $SECONDS -le "$deadline" ] || fail "the texture streaming did not come to rest"
        sleep 0.1
        now=$(caption "$win")
        if [ "$now" != "$last" ]; then
            last=$now
            since=$SECONDS
        fi
    done
}

# Waits at most $2 seconds until a region WxH+X+Y of the screen looks the
# same in two grabs a moment apart (the first frames are drawn before the
# lights are set); prints the last grab. False when it did not come to rest.
wait_for_still() {
    local deadline=$((SECONDS + $2)) before after
    before=$(grab still_1 "$1")
    while :; do
        sleep 0.3
        after=$(grab still_2 "$1")
        if awk_true "$(difference "$before" "$after") < 0.001"; then
            cp "$after" "$WORK/still.ppm"
            echo "$WORK/still.ppm"
            return 0
        fi
        [ $SECONDS -le "$deadline" ] || return 1
        cp "$after" "$before"
    done
}
