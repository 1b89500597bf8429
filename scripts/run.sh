#!/usr/bin/env bash
# Builds the desktop host (and only what it links) and starts it. Arguments go to game-host
# (default: headless, 60 frames).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 4)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target game-host
if [ $# -eq 0 ]; then set -- --headless --frames 60; fi
exec build/host/game-host "$@"
