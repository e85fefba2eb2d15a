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
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target umo-runtime umo-tool
if [ $# = 1 ]; then
    game="$1"
else
    game="$build/play-demo"
    rm -rf "$game"
    "$build/umo-tool" demo "$game"
fi
exec "$build/umo-runtime" "$game"
