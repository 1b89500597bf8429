#!/usr/bin/env bash
# Plays the demo session: starts the local servers (the game server of tools/testserver with the
# demo world, and the web side of tools/demoserver for the version files, the server list and the
# game-state query), runs game-host with the session script and stops the servers when it exits.
# Each run writes into a folder of its own; the console shows the milestones as they are reached
# and the summary last, the game's log goes to the folder's host.log. Exits 1 when a milestone is
# not reached.
usage() {
    cat <<'TEXT'
usage: [JOBS=N] session.sh [--window] [--no-tour | --tour] [--gallery [--strict]] [--layout-strict RULES] [--limit SECONDS]
                  [--no-build] [--out FOLDER] [--keep N] [BUILD_FOLDER]
  --window         play the session in a window with the mouse (no scripted input; the
                   screenshots are still taken) and no time limit; headless by default, the
                   script's touches play it within the script's limit
  --no-tour        stop once the quest is handed in: leave out the tour of the main interface
                   (the bag, the forge, chat, friends, the guild, the arena, the shops and the
                   activities)
  --tour           play the tour after the quest (the default)
  --gallery        log in to the city, then open every window, tab and part of the window
                   registry one at a time: FOLDER/gallery/<id>-<name>.png, FOLDER/gallery/gallery.tsv;
                   exits 1 on an entry not visited, a crash, a script error or what a closed
                   window left behind (no quest, no tour)
  --strict         with --gallery: missing texts, pictures and design tables fail it too
  --layout-strict RULES
                   a layout finding of these rules (letters and ranges such as a-h,
                   or all) that tools/demoserver/layout-exceptions.tsv does not list
                   fails it too: the gallery's (FOLDER/gallery/layout.tsv) with
                   --gallery, else the session's (FOLDER/layout.tsv)
  --limit SECONDS  the session's time limit instead (headless or at the window)
  --no-build       use the programs already built in BUILD_FOLDER
  --out FOLDER     the session's folder instead of BUILD_FOLDER/sessions/<date>-<time>-<tag>/; it
                   must not exist yet or be empty. BUILD_FOLDER/session, the link to the latest
                   session of BUILD_FOLDER/sessions/, is left as it is
  --keep N         keep the newest N folders of BUILD_FOLDER/sessions/ (default 20; older ones
                   are removed before a session starts there, not with --out)
  BUILD_FOLDER     the build folder (default: build)
FOLDER is the session's folder: the screenshots go to FOLDER/shots/ (NN-NAME.png for each
milestone, city-tip.png), the game's log to FOLDER/host.log, the layout check of each milestone's
screenshot to FOLDER/layout.tsv.
The session script is tools/demoserver/session.txt; build/host/game-host --help-session describes
its language. JOBS=N limits the build's parallel jobs.
TEXT
}
set -euo pipefail
# Folders given are relative to where the command was typed.
caller=$PWD
cd "$(dirname "$0")/.."
root=$PWD
mode=(--headless)
gallery=0
strict=0
layout_strict=
build_first=1
tour=1
build=
demo=
limit=()
keep=20
while [ $# -gt 0 ]; do
    case "$1" in
    -h | --help) usage; exit 0 ;;
    --window) mode=() ;;
    --gallery) gallery=1 ;;
    --strict) strict=1 ;;
    --layout-strict)
        case "${2:-}" in
        '' | -*) echo "session: --layout-strict needs the rules it applies to (such as a-h or all)" >&2; exit 2 ;;
        esac
        layout_strict=$2
        shift
        ;;
    --no-build) build_first=0 ;;
    --limit)
        case "${2:-}" in
        '' | *[!0-9]* | 0*) echo "session: --limit needs whole seconds above 0, not \"${2:-}\"" >&2; exit 2 ;;
        esac
        limit=(--limit "$2")
        shift
        ;;
    --keep)
        case "${2:-}" in
        '' | *[!0-9]* | 0*) echo "session: --keep needs a number of folders above 0, not \"${2:-}\"" >&2; exit 2 ;;
        esac
        keep=$2
        shift
        ;;
    --tour) tour=1 ;;
    --no-tour) tour=0 ;;
    --out)
        [ $# -ge 2 ] || { echo "session: --out needs a folder" >&2; exit 2; }
        demo=$2
        shift
        ;;
    -*) echo "session: unknown option \"$1\"" >&2; usage >&2; exit 2 ;;
    *)
        [ -z "$build" ] || { echo "session: one build folder only (\"$build\", then \"$1\")" >&2; exit 2; }
        build=$1
        ;;
    esac
    shift
done
if [ "$strict" -eq 1 ] && [ "$gallery" -eq 0 ]; then
    echo "session: --strict goes with --gallery" >&2
    exit 2
fi
session_script=$root/tools/demoserver/session.txt
gallery_args=()
if [ "$gallery" -eq 1 ]; then
    session_script=$root/tools/demoserver/gallery.txt
    gallery_args=(--gallery "GALLERY")
    [ "$strict" -eq 0 ] || gallery_args+=(--gallery-strict)
    gallery_args+=(--gallery-layout-exceptions "$root/tools/demoserver/layout-exceptions.tsv")
    [ -z "$layout_strict" ] || gallery_args+=(--gallery-layout-strict "$layout_strict")
fi
# The session's own layout check at each milestone; strict when asked and the gallery does not
# take the switch.
layout_args=(--session-layout-exceptions "$root/tools/demoserver/layout-exceptions.tsv")
[ -z "$layout_strict" ] || [ "$gallery" -eq 1 ] || layout_args+=(--session-layout-strict "$layout_strict")
if [ -z "$build" ]; then
    build=$root/build
else
    case "$build" in /*) ;; *) build=$caller/$build ;; esac
fi

if [ "$build_first" -eq 1 ]; then
    source scripts/jobs.sh
    source scripts/progress.sh
    echo "session: building game-host and the test server in $build ($jobs jobs)"
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    build_with_progress session "$build/session-build.log" "$build" game-host testserver demopack || exit 1
fi
# A folder given must be new or empty.
if [ -n "$demo" ]; then
    case "$demo" in /*) ;; *) demo=$caller/$demo ;; esac
    while [ "${demo%/}" != "$demo" ] && [ "$demo" != / ]; do demo=${demo%/}; done
    if [ -e "$demo" ] && [ -n "$(ls -A "$demo")" ]; then
        echo "session: $demo is not empty; each session needs a folder of its own" >&2
        exit 2
    fi
fi
for program in host/game-host tools/testserver/testserver tools/demopack/demopack; do
    [ -x "$build/$program" ] || { echo "session: $build/$program is not built (drop --no-build)" >&2; exit 1; }
done
latest=
if [ -z "$demo" ]; then
    mkdir -p "$build/sessions"
    # Old sessions go: the newest $keep stay, this one among them (the names begin with the date and
    # time). Only folders of the sessions' own names (<date>-<time>-<tag>) are touched.
    old=()
    while IFS= read -r folder; do old+=("$build/sessions/$folder"); done < <(
        find "$build/sessions" -mindepth 1 -maxdepth 1 -type d -name '[0-9]*-[0-9]*-*' -printf '%f\n' |
            sort -r | tail -n +"$keep")
    if [ "${#old[@]}" -gt 0 ]; then
        rm -rf -- "${old[@]}"
        echo "session: removed ${#old[@]} old session folder(s) of $build/sessions/ (the newest $keep are kept)"
    fi
    demo=$(mktemp -d "$build/sessions/$(date +%Y%m%d-%H%M%S)-XXXX")
    chmod 755 "$demo"
    latest=$build/session
fi

mkdir -p "$demo/writable" "$demo/shots" "$demo/assets" "$demo/web/client"
# The demo package, written afresh by the build's writer.
"$build/tools/demopack/demopack" "$demo/assets" >"$demo/demopack.log" 2>&1 ||
    { echo "session: the demo package could not be written (see $demo/demopack.log)" >&2; exit 1; }
# The resource host offers the shipped package's version file: the client is up to date.
cp "$demo/assets/zip_file/n_version.txt" "$demo/web/client/"

pids=()
stop_servers() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_servers EXIT

# The session's script and the demo world. First the standing answers of the screens that are no
# step of the quest or the tour (the escort, the dungeons and the world boss, fishing and idle play,
# the lotteries): each answers its request whenever a player makes it, in any order and again. The
# gallery, which opens every window over the city and must stay there, leaves out those that move
# the player (a dungeon's or the boss's map, fishing and idle play) and has the answers of the
# screens the tour visits, and of all the others, as standing answers of its own. Then the quest,
# then the tour's milestones and the answers the tour asks for, in order; the server holds the
# connection after the last answer.
cp "$session_script" "$demo/session.txt"
: >"$demo/world.txt"
standing_worlds=(escort dungeon fishing lottery)
[ "$gallery" -eq 0 ] || standing_worlds=(escort lottery gallery)
for standing in "${standing_worlds[@]}"; do
    cat "$root/tools/demoserver/$standing-world.txt" >>"$demo/world.txt"
    printf '\n' >>"$demo/world.txt"
done
cat "$root/tools/demoserver/world.txt" >>"$demo/world.txt"
if [ "$tour" -eq 1 ] && [ "$gallery" -eq 0 ]; then
    cat "$root/tools/demoserver/tour.txt" >>"$demo/session.txt"
    cat "$root/tools/demoserver/tour-world.txt" >>"$demo/world.txt"
fi
printf '\n# The rest of the connection is held: requests are recorded in the server'"'"'s log.\nhold\n' >>"$demo/world.txt"
# The demo world in the game server's own script form (message bodies encoded by protoc).
python3 "$root/tools/demoserver/make_world.py" "$root/Classes/proto" "$demo/world.txt" "$demo/world.script"
# The game server prints its port first. Its log is made here: the server's own redirection happens
# in the background job, and the poll below must not read a file that is not there yet.
: >"$demo/game-server.log"
"$build/tools/testserver/testserver" "$demo/world.script" >"$demo/game-server.log" 2>&1 &
pids+=($!)
game_port=
for _ in $(seq 100); do
    game_port=$(sed -n 's/^testserver listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$demo/game-server.log")
    [ -n "$game_port" ] && break
    sleep 0.05
done
[ -n "$game_port" ] || { echo "session: the game server did not start (see $demo/game-server.log)" >&2; exit 1; }

python3 "$root/tools/demoserver/demo_http.py" --root "$demo/web" --routes "$root/tools/demoserver/routes.json" \
    --var "GAME_PORT=$game_port" --port-file "$demo/web.port" >"$demo/web.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$demo/web.port" ] && break
    sleep 0.05
done
[ -s "$demo/web.port" ] || { echo "session: the web server did not start (see $demo/web.log)" >&2; exit 1; }
web="http://127.0.0.1:$(cat "$demo/web.port")"

cat >"$demo/settings.json" <<JSON
{
  "defaultServerHost": "127.0.0.1",
  "serverApiAddress": "$web/api",
  "resourceHost": "$web/",
  "kitLoginUid": "demo-player",
  "kitLoginKey": "demo-key",
  "kitLoginGameId": "1",
  "logLevel": "debug"
}
JSON
echo "session: game server on 127.0.0.1:$game_port, web side on $web"

echo "session: playing in $demo (log: $demo/host.log)"
# The latest session's folder, for the README's paths (a link; a folder of an older layout goes).
if [ -n "$latest" ]; then
    [ -L "$latest" ] || rm -rf "$latest"
    ln -sfn "sessions/$(basename "$demo")" "$latest"
fi

# The game's log goes to the file; the console gets the milestones and the dead ends.
code=0
[ "$gallery" -eq 0 ] || gallery_args[1]=$demo/gallery
"$build/host/game-host" "${mode[@]}" --assets "$demo/assets" --writable "$demo/writable" \
    --settings "$demo/settings.json" --session "$demo/session.txt" \
    --session-shots "$demo/shots" --session-layout "$demo/layout.tsv" "${layout_args[@]}" \
    ${limit[@]+"${limit[@]}"} ${gallery_args[@]+"${gallery_args[@]}"} 2>&1 |
    awk -v logfile="$demo/host.log" '{ print > logfile; fflush(logfile) }
        /^game-host: session (milestone|stops) / { sub(/^game-host: session /, ""); print "session: " $0; fflush() }' ||
    code=$?
summary=$(sed -n 's/^game-host: session reached /session: reached /p' "$demo/host.log" | tail -1)
if [ -z "$summary" ]; then
    echo "session: game-host ended (exit $code) before the session's summary; see $demo/host.log"
    exit 1
fi
echo "$summary"
if [ "$gallery" -eq 1 ]; then
    gallery_summary=$(sed -n 's/^game-host: gallery visited /gallery: visited /p' "$demo/host.log" | tail -1)
    if [ -z "$gallery_summary" ]; then
        visiting=$(cat "$demo/gallery/visiting.txt" 2>/dev/null || true)
        echo "gallery: game-host ended (exit $code) before the gallery's summary${visiting:+, while visiting $visiting}; see $demo/host.log"
        exit 1
    fi
    echo "$gallery_summary"
fi
exit "$code"
