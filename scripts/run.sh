#!/usr/bin/env bash
# Builds the desktop host (and only what it links, with the demo package) and starts it. Arguments go
# to game-host; without any it plays the demo session headless against local servers
# (scripts/session.sh). JOBS=N limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
# game-host's options (host/HostOptions.cpp): those that take a value, and those that do not.
value_options=(--assets --writable --settings --size --frames --screenshot --session --session-shots --limit --gallery
    --gallery-layout-exceptions --gallery-layout-strict --session-layout --session-layout-exceptions
    --session-layout-strict)
flag_options=(--headless --help-session --gallery-strict)
usage() {
    cat <<'TEXT'
usage: [JOBS=N] run.sh [game-host options]
Without options: builds game-host and plays the demo session (scripts/session.sh --no-build build):
the milestones as they are reached, the summary last, exit code 1 when a milestone is not reached.
With options: builds game-host and runs it with them, for example
  bash scripts/run.sh --headless --frames 300 --screenshot 60:/tmp/frame.png
  bash scripts/run.sh --help-session      (the session script language)
TEXT
    echo "game-host's options: ${value_options[*]} ${flag_options[*]} "
    echo "  (--gallery FOLDER and its --gallery-... options go with --session; build/host/game-host --help says more)"
    echo "The session's options (--window, --no-tour, --tour, --gallery, --strict, --layout-strict, --limit,"
    echo "--no-build, --out, --keep) are scripts/session.sh's, not run.sh's: bash scripts/session.sh --help"
}
# An option game-host does not know is refused before anything is installed or built.
arguments=("$@")
for ((i = 0; i < ${#arguments[@]}; ++i)); do
    argument=${arguments[i]}
    case " ${value_options[*]} " in *" $argument "*) i=$((i + 1)); continue ;; esac
    case " ${flag_options[*]} " in *" $argument "*) continue ;; esac
    case "$argument" in
    -h | --help) usage; exit 0 ;;
    *) echo "run: unknown option \"$argument\" (run.sh --help lists them)" >&2; exit 2 ;;
    esac
done
source scripts/jobs.sh
source scripts/progress.sh
bash scripts/setup.sh
echo "run: building game-host in build/ ($jobs jobs)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
build_with_progress run build/run-build.log build game-host testserver demopack || exit 1
if [ $# -eq 0 ]; then exec bash scripts/session.sh --no-build build; fi
exec build/host/game-host "$@"
