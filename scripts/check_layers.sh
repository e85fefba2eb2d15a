#!/usr/bin/env bash
# Checks that every include and every forward declaration in src/, tools/,
# tests/, bench/ and fuzz/ follows the layering that the CMake files declare
# (scripts/check_layers.py says how); prints each violation and fails.
set -euo pipefail
exec python3 "$(dirname "$0")/check_layers.py"
