#!/usr/bin/env bash
# Checks that every include in src/ follows the layering: a layer includes
# itself and the layers below it, the platform's interface, and of the
# system's libraries only those it owns (SDL in platform/, GL and GLU in
# render/, OpenAL in audio/). Nothing in src/ includes tools/.
# Prints each violation as "file:line: LAYER may not include HEADER" and fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# What each layer may include besides itself.
declare -A below=(
  [core]=""
  [platform]="core"
  [scene]="core platform"
  [audio]="scene core platform"
  [render]="scene core platform"
  [game]="render audio scene core platform"
  [player]="game render audio scene core platform"
  [script]="render audio scene core platform"
  [app]="player script game render audio scene core platform"
  [main]="app player script game render audio scene core platform"
)
# The system library each owning layer alone may include.
declare -A owner=([SDL2]=platform [GL]=render [AL]=audio)

violations=0
report() {
  echo "$1: $2 may not include $3"
  violations=$((violations + 1))
}

while IFS= read -r file; do
  rel="${file#src/}"
  layer="${rel%%/*}"
  [ "$layer" = "$rel" ] && layer=main
  if [ -z "${below[$layer]+set}" ]; then
    echo "$file: no layer named $layer"
    violations=$((violations + 1))
    continue
  fi
  while IFS= read -r hit; do
    line="${hit%%:*}"
    header="$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*//' <<<"$hit")"
    case "$header" in
      \"*)
        name="${header#\"}"; name="${name%%\"*}"
        target="${name%%/*}"
        if [ "$target" = "$name" ]; then
          # A bare name is a file beside this one.
          [ -e "$(dirname "$file")/$name" ] || report "$file:$line" "$layer" "$name"
        elif [ -z "${below[$target]+set}" ] || [ "$target" = main ]; then
          report "$file:$line" "$layer" "$name"
        elif [ "$target" != "$layer" ] && [[ " ${below[$layer]} " != *" $target "* ]]; then
          report "$file:$line" "$layer" "$name"
        fi
        ;;
      \<*)
        name="${header#<}"; name="${name%%>*}"
        lib="${name%%/*}"
        [ "$lib" = "$name" ] && lib="${name%%.*}"
        [ "$lib" = SDL ] && lib=SDL2
        if [ -n "${owner[$lib]+set}" ] && [ "${owner[$lib]}" != "$layer" ]; then
          report "$file:$line" "$layer" "$name"
        fi
        ;;
    esac
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

if [ "$violations" -gt 0 ]; then
  echo "check_layers: $violations include(s) against the layering"
  exit 1
fi
