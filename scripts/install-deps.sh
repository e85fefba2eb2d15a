#!/usr/bin/env bash
# Installs the Debian packages the build, the program, the tests, the fuzz
# targets and the package's checks need. Prints nothing and does nothing when
# all of them are there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libopenal-dev libopenal1 libjpeg-dev libpng-dev nlohmann-json3-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri mesa-utils
  libgtest-dev googletest ninja-build
  clang-14 clang-format-14 clang-tidy-14
  xvfb xauth xdotool x11-utils imagemagick xfonts-base
  dpkg-dev lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q >/dev/null
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
