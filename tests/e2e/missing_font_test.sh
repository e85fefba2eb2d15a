#!/usr/bin/env bash
# A missing font image is reported by the TGA loader's own box; start-up then
# goes on and frames come.
source "$(dirname "$0")/lib.sh"
W=1024
H=600
start_xvfb $W $H
make_game_dir demo
rm -f "$GAME"/data/material/font.tga
start_runtime

wait_for_window "TGA Texture" 30 || fail "no TGA loader message box"
box=$(windows_named "TGA Texture" | head -1)
xdotool key --window "$box" Return

deadline=$((SECONDS + 30))
while :; do
    runtime_alive || fail "the runtime ended: $(cat "$WORK/runtime.out")"
    img=$(shot frame)
    top=$(region_mean "$img" "${W}x28+0+0")
    scene=$(region_stddev "$img" "${W}x$((H - 80))+0+40")
    if awk_true "$top < 0.02 && $scene > 0.03"; then break; fi
    [ $SECONDS -le $deadline ] || fail "no frames after the font box"
    sleep 0.3
done
xdotool keydown Escape
wait_for_exit 3 || fail "Escape did not end the program"
xdotool keyup Escape
echo "missing font test passed"
