#!/usr/bin/env bash
# Configures and builds one build folder: build.sh <folder> [extra cmake arguments...]
# JOBS=N limits the parallel jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
case "${1:-}" in
-h | --help) echo "usage: [JOBS=N] build.sh FOLDER [cmake arguments...]"; exit 0 ;;
"" | -*) echo "build.sh: the first argument is the build folder (usage: [JOBS=N] build.sh FOLDER [cmake arguments...])" >&2; exit 2 ;;
esac
dir=$1; shift
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
