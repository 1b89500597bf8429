# Sourced by the build scripts: sets `jobs`, the parallel jobs of builds and test runs, from the
# environment's JOBS (a positive number), else the number of processors.
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
case "$jobs" in
'' | *[!0-9]* | 0*)
    echo "$(basename "$0"): JOBS must be a positive number, not \"$jobs\"" >&2
    exit 2
    ;;
esac
