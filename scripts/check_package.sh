#!/usr/bin/env bash
# Checks the Debian package scripts/package.sh made: its desktop entry, its
# AppStream metainfo and the package itself (lintian, no errors), then
# installs it, runs the installed programs from the path (the demo level
# written by umo-tool, played by umo-runtime on SDL's offscreen driver for
# some frames) and removes it again.
# Usage: scripts/check_package.sh PACKAGE.deb (as root, or with sudo).
set -euo pipefail
deb="$(realpath "$1")"
work="$(mktemp -d)"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
runtime_pid=""
cleanup() {
  [ -n "$runtime_pid" ] && kill -KILL "$runtime_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "check_package: $*" >&2
  exit 1
}

dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work"/tree/usr/share/applications/*.desktop
appstreamcli validate --no-net --strict "$work"/tree/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error --tag-display-limit 0 "$deb"

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$deb" >/dev/null
# Run from elsewhere, so that only the path finds the programs.
cd "$work"
[ "$(command -v umo-runtime)" = /usr/bin/umo-runtime ] || fail "umo-runtime is not on the path"
version="$(dpkg-deb -f "$deb" Version)"
[ "$(umo-tool --version)" = "umo-tool $version" ] || fail "umo-tool --version: $(umo-tool --version)"
[ "$(umo-runtime --version)" = "umo-runtime $version" ] ||
  fail "umo-runtime --version: $(umo-runtime --version)"
umo-tool demo "$work/demo" >/dev/null
umo-tool check "$work/demo" >/dev/null
# The menu's entry plays the demo level the package holds.
exec_line="$(grep '^Exec=' /usr/share/applications/org.umoruntime.UmoRuntime.desktop)"
shipped="${exec_line#Exec=umo-runtime }"
[ "$shipped" = /usr/share/umo-runtime/demo ] || fail "the desktop entry runs: $exec_line"
umo-tool check "$shipped" >/dev/null || fail "the packaged demo level does not check"

# The runtime's input record names each frame as it begins: once it holds
# enough of them the level plays. A run that stops or never gets there fails.
record="$work/run.rec"
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null UMO_RECORD="$record" \
  umo-runtime "$shipped" >"$work/runtime.out" 2>&1 &
runtime_pid=$!
frames=0
start=$SECONDS
while [ "$frames" -lt 30 ]; do
  kill -0 "$runtime_pid" 2>/dev/null || fail "umo-runtime ended: $(cat "$work/runtime.out")"
  # A hang guard only: frames come within seconds even on a busy machine.
  [ $((SECONDS - start)) -lt 300 ] || fail "umo-runtime ran $frames frames in 300 s"
  frames="$(grep -c '^frame ' "$record" 2>/dev/null)" || true
  frames="${frames:-0}"
  sleep 0.2
done
kill -TERM "$runtime_pid"
wait "$runtime_pid" || true
runtime_pid=""
echo "check_package: the installed umo-runtime played $frames frames of the demo"

"${sudo_cmd[@]}" apt-get remove -y -q umo-runtime >/dev/null
[ ! -e /usr/bin/umo-runtime ] || fail "umo-runtime is still there after the removal"
echo "check_package: $(basename "$deb") checked, installed, run and removed"
