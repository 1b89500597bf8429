#!/usr/bin/env bash
# Builds the desktop host (and only what it links, with the demo package) and starts it. Arguments go
# to game-host; without any it plays the demo session headless against local servers
# (scripts/session.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 4)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target game-host testserver
if [ $# -eq 0 ]; then exec bash scripts/session.sh build; fi
exec build/host/game-host "$@"
