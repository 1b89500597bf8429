#!/usr/bin/env bash
# Plays the demo session: starts the local servers (the game server of tools/testserver with the
# demo world, and the web side of tools/demoserver for the version files, the server list and the
# game-state query), runs game-host with the session script and stops the servers when it exits.
#
#   session.sh [--window] [--no-build] [BUILD_FOLDER]
#
# Headless by default (the script's touches play it); --window plays it in a window with the mouse.
# The screenshots of the milestones go to BUILD_FOLDER/session/shots/ (BUILD_FOLDER: build).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=(--headless)
build_first=1
build=build
for argument in "$@"; do
    case "$argument" in
    --window) mode=() ;;
    --no-build) build_first=0 ;;
    *) build=$argument ;;
    esac
done
case "$build" in /*) ;; *) build=$root/$build ;; esac

if [ "$build_first" -eq 1 ]; then
    jobs=$(nproc 2>/dev/null || echo 4)
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j "$jobs" --target game-host testserver
fi

demo=$build/session
rm -rf "$demo"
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

# The demo world in the game server's own script form (message bodies encoded by protoc).
python3 "$root/tools/demoserver/make_world.py" "$root/Classes/proto" "$root/tools/demoserver/world.txt" \
    "$demo/world.script"
# The game server prints its port first.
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

code=0
"$build/host/game-host" "${mode[@]}" --assets "$demo/assets" --writable "$demo/writable" \
    --settings "$demo/settings.json" --session "$root/tools/demoserver/session.txt" \
    --session-shots "$demo/shots" 2>&1 | tee "$demo/host.log" || code=$?
echo "session: screenshots in $demo/shots/ (log: $demo/host.log)"
exit "$code"
