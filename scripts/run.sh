#!/usr/bin/env bash
# Builds the desktop host (and only what it links, with the demo package) and starts it. Arguments go
# to game-host; without any it runs the demo package headless for 300 frames in a fresh writable
# folder and writes a screenshot of the resource scene to build/demo/resource-scene.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 4)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target game-host
if [ $# -eq 0 ]; then
    rm -rf build/demo/writable
    set -- --headless --frames 300 --assets build/demo/assets --writable build/demo/writable/ \
        --screenshot 290:build/demo/resource-scene.png
fi
exec build/host/game-host "$@"
