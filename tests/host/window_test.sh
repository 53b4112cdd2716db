#!/usr/bin/env bash
# Plays the real program in a real window, with a real mouse and keyboard. Run it under xvfb-run.
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'kill $game 2>/dev/null || true; rm -rf "$home"' EXIT

fail() { echo "FAILED: $*" >&2 && exit 1; }

# Repeats an action until a test holds, since the game runs on its own clock.
until_true() {
    for _ in $(seq 200); do
        eval "$1" && return
        eval "${2:-}"
        sleep 0.3
    done
    fail "$1"
}

start() {
    (cd / && XDG_DATA_HOME=$home SDL_AUDIODRIVER=nothing exec "$program") &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tarvel$')
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# click X Y, in design points.
click() { xdotool mousemove --window "$window" $(($1 * WIDTH / 480)) $(((800 - $2) * HEIGHT / 800)) click 1 || true; }

start
((WIDTH * 5 == HEIGHT * 3)) || fail "the window is $WIDTH by $HEIGHT"

# Stretched out of shape, a click still lands on Tracel's button, and the start is counted in the user's saves.
WIDTH=700 HEIGHT=500
xdotool windowsize --sync "$window" $WIDTH $HEIGHT
until_true "grep -qs countplaygametotal '$home/tarvel/settings.plist'" "click 430 677"
message=$(XDG_DATA_HOME=$home timeout 60 "$program" 2>&1) && fail "a second game ran on the same saves"
[[ $message == *"already running"* ]] || fail "a second game: $message"
kill $game
wait $game || fail "a request to end gave status $?"

# Escape asks whether to leave, and the dialog's button does. Behind that button the hub has a gap.
start
xdotool mousemove --window "$window" 5 5
until_true "! kill -0 $game 2>/dev/null" "xdotool key Escape; sleep 0.7; click 326 313"
wait $game || fail "leaving gave status $?"

message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$program" 2>&1) && fail "it ran with no display"
[[ $message == "tarvel: There is no display to open the game's window on." ]] || fail "with no display: $message"

mkdir "$home/bin" && cp "$program" "$home/bin/"
message=$("$home/bin/tarvel" 2>&1) && fail "it ran with no assets"
[[ $message == *"assets are missing"* ]] || fail "with no assets: $message"
