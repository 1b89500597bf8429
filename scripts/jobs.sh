# Sourced by the build scripts: sets `jobs`, the parallel jobs of builds and test runs, from the
# environment's JOBS (a positive number), else the number of processors.
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
case "$jobs" in
'' | *[!0-9]* | 0*)
    echo "$(basename "$0"): JOBS must be a positive number, not \"$jobs\"" >&2
    exit 2
    ;;
esac
# A new build folder is generated for Ninja when it is installed: it starts a program's compiles
# before the libraries it links are done, where Make waits for them. A folder keeps the generator it
# was first configured with; CMAKE_GENERATOR chooses another.
if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null 2>&1; then
    export CMAKE_GENERATOR=Ninja
fi
