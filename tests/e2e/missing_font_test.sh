#!/usr/bin/env bash
# A missing font image is reported by the TGA loader's own box; start-up then
# goes on and frames come.
source "$(dirname "$0")/lib.sh"
start_xvfb 640 360
make_game_dir demo
rm -f "$GAME"/data/material/font.tga
start_runtime

wait_for_window "TGA Texture" "$STARTUP_GUARD" || fail "no TGA loader message box"
box=$(windows_named "TGA Texture" | head -1)
xdotool key --window "$box" Return

# Frames: the top bar over a scene that is not one colour.
wait_for_first_frame
frame_shows() {
    local img
    img=$(shot frame)
    top=$(region_mean "$img" "${SCREEN_W}x28+0+0")
    scene=$(region_stddev "$img" "${SCREEN_W}x$((SCREEN_H - 80))+0+40")
    awk_true "$top < 0.02 && $scene > 0.03"
}
within_frames 300 frame_shows || fail "no frames after the font box (top $top scene $scene)"
press_escape
echo "missing font test passed"
