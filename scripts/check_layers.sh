#!/usr/bin/env bash
# Checks that every include and every forward declaration in src/, tools/,
# tests/, bench/ and fuzz/ follows the layering. What a file may include is
# read from the CMake link table: a file belongs to a target, and the target
# sees its own folder and the folders of everything it links, transitively,
# save what a library links PRIVATE (so src/ never includes tools/, and
# tests/render only what test_render links). The build gives each target an
# include root with exactly these folders (cmake/include_root.cmake), so the
# compiler refuses the same; this check says it without a build and also
# catches a forward declaration of a class from a layer the file may not use.
# Of the system's libraries a layer includes only those it owns (SDL in
# platform/, GL and GLU in render/, OpenAL in audio/).
# Prints each violation as "file:line: TARGET may not include HEADER" (or
# "may not declare CLASS") and fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# The system library each owning layer alone may include.
declare -A owner=([SDL2]=platform [GL]=render [AL]=audio)

# --- The link table -----------------------------------------------------------

# Prints "TARGET DEP..." for every link of a CMake file, with a target whose
# name holds a variable (test_${name}) as a pattern (test_*). A layer that sees
# another's include root without linking it counts as linking it; a library
# linked PRIVATE is marked "!" (what links the target does not see it). A list
# links_NAME says what the program PREFIX NAME links (test_ in tests/, bench_
# in bench/).
link_table() {  # PREFIX FILE
  awk -v prefix="$1" '
    { sub(/#.*/, ""); text = text " " $0 }
    END {
      n = 0
      while (match(text, /[A-Za-z_]+\([^()]*(\$\{[^()]*\}[^()]*)*\)/)) {
        cmd = substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
        name = substr(cmd, 1, index(cmd, "(") - 1)
        args = substr(cmd, index(cmd, "(") + 1)
        sub(/\)$/, "", args)
        m = split(args, a, /[ \t]+/)
        k = 0
        for (i = 1; i <= m; i++) if (a[i] != "") w[++k] = a[i]
        if (name == "target_link_libraries" || name == "target_include_directories") {
          target = w[1]
          gsub(/\$\{[^}]*\}/, "*", target)
          line = target
          scope = ""
          for (i = 2; i <= k; i++) {
            d = w[i]
            if (d == "PUBLIC" || d == "PRIVATE" || d == "INTERFACE") scope = d
            if (name == "target_include_directories") {
              if (d !~ /\/include\/umo_/) continue
              sub(/.*\/include\//, "", d)
            }
            if (d ~ /^umo_/) line = line " " d (scope == "PRIVATE" ? "!" : "")
          }
          print line
        } else if (name == "set" && w[1] ~ /^links_/) {
          line = prefix substr(w[1], 7)
          for (i = 2; i <= k; i++) line = line " " w[i]
          print line
        } else if (name == "set" && w[1] ~ /_targets$/) {
          group[w[1]] = ""
          for (i = 2; i <= k; i++) group[w[1]] = group[w[1]] " " w[i]
        } else if (name == "foreach" && w[2] ~ /^\$\{.*_targets\}$/) {
          g = w[2]; gsub(/[${}]/, "", g); current = group[g]
        } else if (name == "endforeach") {
          current = ""
        } else if (name == "umo_fuzz_target") {
          deps = ""
          for (i = 2; i <= k; i++) deps = deps " " w[i]
          if (w[1] ~ /^\$\{/) {
            c = split(current, t, " ")
            for (j = 1; j <= c; j++) print "fuzz_" t[j] deps
          } else {
            print "fuzz_" w[1] deps
          }
        }
      }
    }' "$2"
}

declare -A links=()
for cmake_file in CMakeLists.txt tests/CMakeLists.txt bench/CMakeLists.txt fuzz/CMakeLists.txt; do
  prefix=test_
  [ "$cmake_file" = bench/CMakeLists.txt ] && prefix=bench_
  while read -r target deps; do
    links[$target]="${links[$target]:-} $deps"
  done < <(link_table "$prefix" "$cmake_file")
done

# The folders a target brings itself, as NAME=DIRECTORY (NAME is how includes
# spell it); "@files=tools" stands for the files directly in tools/, included
# by bare name. A test program is known only when tests/CMakeLists.txt lists
# what it links.
own_folders() {
  case "$1" in
    umo_platform_sdl | umo_platform_fake) echo platform=src/platform ;;
    umo_writers) echo writers=tools/writers ;;
    umo_tools) echo @files=tools json=tools/json ;;
    umo_demo) echo demo=tools/demo ;;
    umo_demo_command) echo commands=tools/commands ;;
    umo_tool_commands) echo commands=tools/commands check=tools/check pack=tools/pack ;;
    umo_test_support | umo_test_gl) echo support=tests/support ;;
    umo_bench_support) echo common=bench/common ;;
    umo_fuzz_support) echo common=fuzz/common ;;
    test_*) [ -n "${links[$1]+set}" ] && echo "${1#test_}=tests/${1#test_}" ;;
    umo_*) [ -d "src/${1#umo_}" ] && echo "${1#umo_}=src/${1#umo_}" ;;
  esac
}

# What a target links directly, its own entries and the patterns it matches.
direct_links() {
  local t="$1" key
  for key in "${!links[@]}"; do
    # shellcheck disable=SC2053
    [[ "$t" == $key ]] && echo "${links[$key]}"
  done
}

declare -A seen_cache=()
# The folders a target may include, one line: its own and those of what it
# links, transitively; a library linked PRIVATE counts only for the target
# that links it. Empty for a target the link table does not know.
folders_of() {
  local t="$1"
  if [ -n "${seen_cache[$t]+set}" ]; then
    echo "${seen_cache[$t]}"
    return
  fi
  if [ -z "$(direct_links "$t")" ] && [ -z "$(own_folders "$t")" ]; then
    seen_cache[$t]=""
    return
  fi
  local -A out=() visited=()
  local queue=("$t") cur dep f
  while [ ${#queue[@]} -gt 0 ]; do
    cur="${queue[0]}"
    queue=("${queue[@]:1}")
    [ -n "${visited[$cur]+set}" ] && continue
    visited[$cur]=1
    for f in $(own_folders "$cur"); do out[$f]=1; done
    for dep in $(direct_links "$cur"); do
      if [[ "$dep" != *! ]]; then
        queue+=("$dep")
      elif [ "$cur" = "$t" ]; then
        queue+=("${dep%!}")
      fi
    done
  done
  seen_cache[$t]="${!out[*]}"
  echo "${seen_cache[$t]}"
}

# Sets target to the target a file is built into.
target_of() {
  local file="$1" rel
  target=""
  case "$file" in
    src/main.cpp) target="umo-runtime" ;;
    src/*)
      rel="${file#src/}"
      target="umo_${rel%%/*}"
      ;;
    tools/writers/*) target="umo_writers" ;;
    tools/main.cpp) target="umo-tool" ;;
    tools/demo/*) target="umo_demo" ;;
    tools/commands/demo_command.cpp | tools/commands/new_command.cpp) target="umo_demo_command" ;;
    tools/commands/* | tools/check/* | tools/pack/*) target="umo_tool_commands" ;;
    tools/json/*) target="umo_tools" ;;
    tools/*/*) ;;  # no target builds another folder
    tools/*) target="umo_tools" ;;
    tests/support/*) target="umo_test_gl" ;;
    tests/e2e/*) target="e2e_level_variant" ;;
    tests/*)
      rel="${file#tests/}"
      target="test_${rel%%/*}"
      ;;
    bench/common/*) target="umo_bench_support" ;;
    bench/*)
      rel="${file#bench/}"
      target="bench_${rel%.cpp}"
      ;;
    fuzz/common/*) target="umo_fuzz_support" ;;
    fuzz/seeds/*) target="fuzz_make_seeds" ;;
    fuzz/targets/*)
      rel="${file#fuzz/targets/}"
      target="fuzz_${rel%.*}"
      ;;
  esac
}

# Whether FOLDERS (NAME=DIRECTORY entries) hold the included PATH.
may_see() {
  local folders="$1" path="$2" entry
  for entry in $folders; do
    if [ "${entry%%=*}" = @files ]; then
      [ "${path%%/*}" = "$path" ] && [ -e "${entry#*=}/$path" ] && return 0
    elif [ "${entry%%=*}" = "${path%%/*}" ] && [ "${path%%/*}" != "$path" ]; then
      [ -e "${entry#*=}/${path#*/}" ] && return 0
    fi
  done
  return 1
}

# Whether FOLDERS hold the directory HOME of a class.
may_use() {
  local folders="$1" home="$2" entry
  for entry in $folders; do
    [ "${entry#*=}" = "$home" ] && return 0
  done
  return 1
}

# --- The classes each folder defines -------------------------------------------

declare -A class_home=()
while IFS=: read -r file _ text; do
  [[ "$text" =~ ^[[:space:]]*(class|struct)[[:space:]]+([A-Za-z_0-9]+) ]] || continue
  name="${BASH_REMATCH[2]}"
  case "$file" in
    src/*) home="${file#src/}"; home="src/${home%%/*}" ;;
    tools/*/*) home="${file#tools/}"; home="tools/${home%%/*}" ;;
    tools/*) home=tools ;;
  esac
  [[ " ${class_home[$name]:-} " == *" $home "* ]] || class_home[$name]="${class_home[$name]:-} $home"
done < <(grep -rnE '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_0-9]+[[:space:]]*(final[[:space:]]*)?(:[^:]|\{|$)' \
  --include='*.h' --include='*.cpp' src tools)

# --- The check -----------------------------------------------------------------

violations=0
report() {
  echo "$1: $2"
  violations=$((violations + 1))
}

# Sets target, folders and layer (src/ only) for file; false when no target of
# the link table builds it.
enter_file() {
  target_of "$1"
  [[ "$target" == test_* && -z "${links[$target]+set}" ]] && target=""
  folders=""
  if [ -n "$target" ]; then
    [ -z "${seen_cache[$target]+set}" ] && seen_cache[$target]="$(folders_of "$target")"
    folders="${seen_cache[$target]}"
  fi
  layer=""
  if [[ "$1" == src/* ]]; then
    layer="${1#src/}"
    layer="${layer%%/*}"
  fi
  [ -n "$folders" ]
}

check_include() {  # FILE LINE HEADER
  local file="$1" line="$2" header="$3" name lib beside own_target="$target"
  case "$header" in
    \"*)
      name="${header#\"}"; name="${name%%\"*}"
      # A name found beside this file is its own when the two are built
      # into the same target (tools/ holds the demo's and the commands'
      # folders beside its own files).
      if [ -e "${file%/*}/$name" ]; then
        target_of "${file%/*}/$name"
        beside="$target"
        target="$own_target"
        [ "$beside" = "$target" ] && return
      fi
      may_see "$folders" "$name" || report "$file:$line" "$target may not include $name"
      ;;
    \<*)
      [ -n "$layer" ] || return
      name="${header#<}"; name="${name%%>*}"
      lib="${name%%/*}"
      [ "$lib" = "$name" ] && lib="${name%%.*}"
      [ "$lib" = SDL ] && lib=SDL2
      if [ -n "${owner[$lib]+set}" ] && [ "${owner[$lib]}" != "$layer" ]; then
        report "$file:$line" "$target may not include $name"
      fi
      ;;
  esac
}

check_declaration() {  # FILE LINE CLASS
  local file="$1" line="$2" name="$3" homes home allowed=0
  homes="${class_home[$name]:-}"
  [ -z "$homes" ] && return
  for home in $homes; do
    may_use "$folders" "$home" && allowed=1
  done
  [ "$allowed" = 1 ] || report "$file:$line" "$target may not declare $name (from${homes})"
}

while IFS= read -r file; do
  enter_file "$file" || report "$file" "belongs to no target of the link table"
done < <(find src tools tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

current=""
known=0
while IFS=: read -r file line text; do
  if [ "$file" != "$current" ]; then
    current="$file"
    known=0
    enter_file "$file" && known=1
  fi
  [ "$known" = 1 ] || continue
  if [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*(.*)$ ]]; then
    check_include "$file" "$line" "${BASH_REMATCH[1]}"
  elif [[ "$text" =~ ^[[:space:]]*(class|struct)[[:space:]]+([A-Za-z_0-9]+) ]]; then
    check_declaration "$file" "$line" "${BASH_REMATCH[2]}"
  fi
done < <(grep -rnE '^[[:space:]]*(#[[:space:]]*include|(class|struct)[[:space:]]+[A-Za-z_0-9]+[[:space:]]*;)' \
  --include='*.cpp' --include='*.h' src tools tests bench fuzz | sort -t: -k1,1 -s)

if [ "$violations" -gt 0 ]; then
  echo "check_layers: $violations include(s) or declaration(s) against the layering"
  exit 1
fi
