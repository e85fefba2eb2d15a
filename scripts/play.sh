#!/usr/bin/env bash
# Builds the runtime and the tool (nothing else) into build/ and plays a
# level: GAME_DIR when given, otherwise the demo, written afresh into
# build/play-demo/ each time (a folder of its own: build your levels elsewhere).
# Usage: scripts/play.sh [GAME_DIR]; JOBS cores (default all)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -gt 1 ]; then
    echo "usage: scripts/play.sh [GAME_DIR]" >&2
    exit 2
fi
build="$root/build"
TARGETS="umo-runtime umo-tool" bash "$root/scripts/build.sh" "$build"
if [ $# = 1 ]; then
    game="$1"
else
    game="$build/play-demo"
    rm -rf "$game"
    "$build/umo-tool" demo "$game"
fi
exec "$build/umo-runtime" "$game"
