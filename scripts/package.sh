#!/usr/bin/env bash
# Builds the runtime and the tool into BUILD_DIR (default build/) and makes
# the Debian package of them with CPack from the install rules
# (cmake/package.cmake); prints the package's path (the build's output goes
# to standard error).
# Usage: scripts/package.sh [BUILD_DIR [extra cmake options...]]; JOBS cores.
# Install it with: sudo apt install ./build/package/umo-runtime_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true

# Installed under /usr, where the desktop entry finds the demo level.
TARGETS="umo-runtime umo-tool umo_man_pages umo_packaged_demo" \
  bash "$root/scripts/build.sh" "$build" -DCMAKE_INSTALL_PREFIX=/usr "$@" >&2
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/package/umo-runtime_*.deb
