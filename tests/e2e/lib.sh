# Shared helpers of the end-to-end tests: a private X server, a copy of the
# demo game directory with the runtime beside it, screenshots and pixel checks.
set -euo pipefail

RUNTIME="$1"
DEMO_DIR="$2"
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
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    local w="${1:-1280}" h="${2:-720}"
    for n in $(seq 90 140); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            Xvfb ":$n" -screen 0 "${w}x${h}x24" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
            XVFB_PID=$!
            export DISPLAY=":$n"
            for _ in $(seq 1 50); do
                xdpyinfo >/dev/null 2>&1 && return 0
                sleep 0.1
            done
            fail "Xvfb did not start on :$n"
        fi
    done
    fail "no free X display"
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
