#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each over its seed corpus in tests/fixtures/fuzz/<target>/ and then on new
# inputs for the given seconds. New inputs and crash files go to a scratch folder (kept and named
# when something fails); the committed corpora are never written.
#   fuzz.sh [seconds per target, default 3] [target ...]   (targets: the names in fuzz/, e.g. image)
# A longer campaign of one target:  fuzz.sh 3600 image
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
-h | --help) echo "usage: [JOBS=N] fuzz.sh [seconds per target, default 3] [target ...]"; exit 0 ;;
"" | *[!0-9]*) [ $# -eq 0 ] || { echo "fuzz.sh: the first argument is the seconds per target, not \"$1\"" >&2; exit 2; } ;;
esac
seconds=${1:-3}
shift || true
# JOBS=N limits the build's parallel jobs (default: the number of processors, at most 8).
if [ -z "${JOBS:-}" ]; then
    JOBS=$(nproc 2>/dev/null || echo 4)
    [ "$JOBS" -gt 8 ] && JOBS=8
fi
source scripts/jobs.sh

if [ ! -f build-fuzz/CMakeCache.txt ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON \
        -DGAME_BENCHMARKS=OFF >/dev/null
fi
# The build's progress in steps of 10% (the first build compiles the whole client with clang and
# takes minutes); the full output is kept for the errors.
echo "fuzz: building the fuzz targets in build-fuzz/ ($jobs jobs)"
build_log=$(mktemp)
source scripts/progress.sh
if ! cmake --build build-fuzz -j "$jobs" --target fuzzers 2>&1 | tee "$build_log" |
    awk -v name=fuzz "$build_progress_awk"; then
    grep -E "error|Error" "$build_log" | head -40
    rm -f "$build_log"
    exit 1
fi
rm -f "$build_log"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

scratch=$(mktemp -d /tmp/game-fuzz-run.XXXXXX)
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_one() {
    local target=$1 seconds=$2 scratch=$3
    local seeds=tests/fixtures/fuzz/$target
    mkdir -p "$scratch/$target/new" "$seeds"
    if build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -malloc_limit_mb=1024 -print_final_stats=0 -artifact_prefix="$scratch/$target/" \
        "$scratch/$target/new" "$seeds" >"$scratch/$target/log" 2>&1; then
        echo "fuzz: $target passed ($(grep -c . <(ls "$seeds")) seeds, $seconds s of new inputs)"
    else
        echo "fuzz: $target FAILED; log and crash input in $scratch/$target/"
        tail -40 "$scratch/$target/log"
        return 1
    fi
}
export -f run_one
status=0
parallel=$(( jobs < 4 ? jobs : 4 ))
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$scratch" || status=1
if [ $status -eq 0 ]; then
    rm -rf "$scratch"
    echo "fuzz: all targets passed"
fi
exit $status
