#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop host need.
# Does nothing when every package is already present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build lld pkg-config ccache python3
    protobuf-compiler libprotobuf-dev
    libluajit-5.1-dev libtolua++5.1-dev
    libjsoncpp-dev libcurl4-openssl-dev zlib1g-dev libminizip-dev libssl-dev
    libpugixml-dev libpng-dev libjpeg62-turbo-dev libfreetype-dev fonts-wqy-microhei
    libsdl2-dev libsdl2-mixer-dev xvfb xauth
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-tools
    default-jdk-headless
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
