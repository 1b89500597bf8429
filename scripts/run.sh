#!/usr/bin/env bash
# Builds the client and starts the desktop host. Arguments go to game-host
# (default: headless, 60 frames).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
if [ $# -eq 0 ]; then set -- --headless --frames 60; fi
exec build/host/game-host "$@"
