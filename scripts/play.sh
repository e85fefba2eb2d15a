#!/usr/bin/env bash
# Builds the runtime, writes the demo level into build/demo/ with the runtime
# copied beside its files (the program reads everything from its own
# directory), and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" "$root/build"
demo="$root/build/demo"
rm -rf "$demo"
"$root/build/umo-tool" demo "$demo"
cp "$root/build/umo-runtime" "$demo/"
cd "$demo"
exec ./umo-runtime
