# Sourced by the build scripts: build_with_progress NAME LOG FOLDER TARGET... builds the targets in the
# build folder with $jobs jobs and prints "NAME: build N%" about every 10% (a first build takes
# minutes); the whole output goes to LOG. On a failure it prints the log's errors (or its last lines),
# names the log and returns 1.

# The awk program that turns a build's output into those lines: Make's "[ 42%]" and Ninja's
# "[420/1000]" (the step of all the steps).
build_progress_awk='
    function show() { if (p >= shown + 10) { shown = p - p % 10; printf "%s: build %d%%\n", name, p; fflush() } }
    /^\[ *[0-9]+%\]/ { p = $0; sub(/^\[ */, "", p); sub(/%.*/, "", p); p += 0; show() }
    /^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), step, "/"); p = int(100 * step[1] / step[2]); show() }'
build_with_progress() {
    local name=$1 log=$2 folder=$3
    shift 3
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    if cmake --build "$folder" -j "$jobs" "${targets[@]}" 2>&1 | tee "$log" |
        awk -v name="$name" "$build_progress_awk" &&
        [ "${PIPESTATUS[0]}" -eq 0 ]; then
        return 0
    fi
    if grep -qE "error|Error" "$log"; then grep -E "error|Error" "$log" | head -40 >&2; else tail -40 "$log" >&2; fi
    echo "$name: the build failed (see $log)" >&2
    return 1
}
