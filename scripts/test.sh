#!/usr/bin/env bash
# Builds and runs every test twice: a plain build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer, with a smoke run of the fuzz targets between; then the engine's
# tests (the threaded rasteriser among them) once more under ThreadSanitizer. Installs what the
# build needs first. JOBS=N limits the parallel jobs of the builds and the test runs (default: the
# number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
-h | --help) echo "usage: [JOBS=N] test.sh"; exit 0 ;;
"") ;;
*) echo "test.sh: unknown argument \"$1\" (usage: [JOBS=N] test.sh)" >&2; exit 2 ;;
esac
source scripts/jobs.sh
export JOBS=$jobs
bash scripts/setup.sh

bash scripts/build.sh build
(cd build && ctest --output-on-failure -j "$jobs" --timeout 600)

# Every fuzz target over its corpus and for a few seconds of new inputs.
bash scripts/fuzz.sh

bash scripts/build.sh build-asan -DGAME_SANITIZE=ON -DGAME_BENCHMARKS=OFF -DGAME_DEVELOPER_TOOLS=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build-asan && ctest --output-on-failure -j "$jobs" --timeout 900)

# ThreadSanitizer cannot share a build with AddressSanitizer; the engine's test programs whose
# code runs threads or is drawn by the rasteriser's worker threads.
tsan_folders=(base scene actions input image text render)
tsan_targets=("${tsan_folders[@]/#/tests_engine_}")
tsan_pattern="^engine_($(IFS='|'; echo "${tsan_folders[*]}"))$"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_TSAN=ON -DGAME_BENCHMARKS=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target "${tsan_targets[@]}"
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$jobs" --timeout 900 -R "$tsan_pattern")
echo "test: all tests passed"
