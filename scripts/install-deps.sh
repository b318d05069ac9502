#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need, skipping what is already there.
# Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libbox2d-dev libsdl2-dev libopenal-dev libopenal1 libsndfile1-dev
  libgl-dev libegl-dev libgles-dev libegl1-mesa-dev libegl-mesa0 libgl1-mesa-dri
  libimgui-dev nlohmann-json3-dev libpng-dev libjpeg62-turbo-dev zlib1g-dev
  libcurl4-openssl-dev libkissfft-dev
  fonts-dejavu-core fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
