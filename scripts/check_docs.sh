#!/usr/bin/env bash
# Checks that every file or folder of the repository that README.md and
# docs/ name exists. A path counts when it starts with a folder of the tree
# (src/, tools/, tests/, ...) or of a layer (render/, check/, ...), and a
# layer path may leave out src/ or tools/ and its .h or .cpp
# (`render/view_culling` names src/render/view_culling.h). Prints each one
# that names nothing as "FILE: PATH names nothing here" and fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

tops="src|tools|tests|bench|fuzz|scripts|docs|cmake|packaging|examples"
layers="app|audio|core|game|platform|player|render|scene|script|check|commands|demo|json|pack|writers|support|e2e|common|dict|targets|seeds"

exists() {
  local p="${1%/}" c
  for c in "$p" "src/$p" "tools/$p" "tests/$p" "bench/$p" "fuzz/$p"; do
    [ -e "$c" ] || [ -e "$c.h" ] || [ -e "$c.cpp" ] && return 0
  done
  return 1
}

status=0
for doc in README.md docs/*.md; do
  # Paths in backquotes, and file names with an ending anywhere in the text.
  while read -r path; do
    [ -z "$path" ] && continue
    case "$path" in *'*'* | *'<'*) continue ;; esac
    if ! exists "$path"; then
      echo "$doc: $path names nothing here"
      status=1
    fi
  done < <(
    {
      grep -oE '`[A-Za-z0-9_.*<>-]+(/[A-Za-z0-9_.*<>-]+)+/?`' "$doc" | tr -d '`'
      grep -oE '(^|[^A-Za-z0-9_./-])[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)+\.(h|cpp|sh|md|cmake|dict)\b' "$doc" |
        sed -E 's/^[^A-Za-z0-9_.]//'
    } | grep -E "^($tops|$layers)/" | sort -u
  )
done
exit "$status"
