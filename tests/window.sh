#!/usr/bin/env bash
# Starts the real game in a window of its own X server, and clicks from the logo to the shop, the last time after the
# window has lost the focus.
# Usage: tests/window.sh BUILD_FOLDER
set -euo pipefail
[[ ${2:-} == inside ]] || exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$1" inside
build=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$data"' EXIT

fail() {
    cat "$data/log" >&2
    echo "window: $1" >&2
    exit 1
}

# click_until X Y SCREEN
click_until() {
    for _ in {1..120}; do
        grep -q "opened $3\$" "$data/log" && return
        xdotool mousemove "$1" "$2" click 1
        sleep 0.5
    done
    fail "$3 never opened"
}

printf '%s\n' 'until MainLobbyScene' 'set TutorialNumber -1' |
    SDL_VIDEODRIVER=offscreen "$build/plonkfield-drive" --scene QuickStart --data "$data" >/dev/null

touch "$data/log"
PLONKFIELD_VERBOSE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$build/plonkfield" --data "$data" >"$data/log" 2>&1 &
game=$!
click_until 640 620 UIMainLobby
# A window that has lost the focus, which no window manager here hands back, still answers a click on its picture.
xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
click_until 84 290 UIMainShop

kill "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "the game ended with status $status"
! grep -q '^error' "$data/log" || fail "an error was logged"

# A data folder that is a file keeps the game from starting: it says why in a window, which a request to quit closes.
touch "$data/not-a-folder"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$build/plonkfield" --data "$data/not-a-folder" >"$data/log" 2>&1 &
game=$!
for _ in {1..40}; do
    grep -q "can't start\|can't create" "$data/log" && break
    sleep 0.25
done
sleep 1
kill -0 "$game" 2>/dev/null || fail "the game that can't start showed no window to say why"
[[ -z ${WINDOW_SHOTS:-} ]] || import -window root "$WINDOW_SHOTS/startup-fault.png"
kill -TERM "$game"
for _ in {1..20}; do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$game" 2>/dev/null || fail "the start-up fault's window ignored a request to quit"
status=0
wait "$game" || status=$?
game=
((status == 1)) || fail "a game that can't start ended with status $status"
echo "window: ok"
