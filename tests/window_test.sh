#!/bin/bash
# Plays the real program in a window on a virtual X server. Usage: window_test.sh PROGRAM
set -u
program=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $1"
  cat "$folder/log"
  exit 1
}

# Bad input gives one line and a failing status.
refuses() {
  XDG_RUNTIME_DIR=$folder timeout 20 "$program" --data-dir "$folder/data" "${@:2}" >"$folder/log" 2>&1 && fail "accepted: $*"
  [[ $(wc -l <"$folder/log") == 1 ]] && grep -q -- "$1" "$folder/log" || fail "no clear line about: $*"
}
refuses --nonsense --nonsense
refuses "not a size" --size 0x0
refuses display

# Starts a virtual X server with a screen of WIDTHxHEIGHT and points DISPLAY at it. Its picture is $folder/Xvfb_screen0.
start_screen() {
  rm -f "$folder/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -fbdir "$folder" 3>"$folder/display" 2>"$folder/log" &
  screen=$!
  for _ in {1..100}; do [[ -s $folder/display ]] && break || sleep 0.1; done
  export DISPLAY=:$(<"$folder/display")
}

# Starts the game with these options, and waits for its window.
start_game() {
  "$program" "$@" >"$folder/log" 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --name "Hollow Spire" | head -n 1)
  [[ -n $window ]] || fail "no window"
}

stop_game() {
  kill -TERM $game
  wait $game || fail "it ended with status $?"
  ! grep -qi error "$folder/log" || fail "it logged an error"
}

# A size larger than the desktop is made smaller in its shape, to fit with room for a title bar. With no window
# manager the usable desktop is the whole screen.
start_screen 1280x720
start_game --size 1080x1920 --data-dir "$folder/fitted"
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH <= 1280 && HEIGHT <= 720 && HEIGHT >= 600)) || fail "a window of ${WIDTH}x$HEIGHT on a screen of 1280x720"
((WIDTH * 1920 - HEIGHT * 1080 < 1920 && HEIGHT * 1080 - WIDTH * 1920 < 1920)) ||
  fail "a window of ${WIDTH}x$HEIGHT is not the shape of 1080x1920"
stop_game
kill $screen
wait $screen

readonly width=360 height=640
start_screen ${width}x${height}
start_game --size ${width}x${height} --data-dir "$folder/data"

# The rows of the screen in which the pointer is going to be pressed, and how many of their bytes have changed.
rows() { tail -c $((260 * width * 4)) "$folder/Xvfb_screen0" | head -c $((60 * width * 4)); }
changed() { rows | cmp -l - "$folder/before" | wc -l; }
await() {
  for _ in {1..120}; do "$@" && return || sleep 0.25; done
  return 1
}
is_settled() {
  rows >"$folder/before"
  sleep 1
  (($(tr -d '\0\377' <"$folder/before" | wc -c) > 20000 && $(changed) < 5000))
}
has_changed() { (($(changed) > 10000)); }

# A first launch goes straight into the tutorial, where the joystick comes to the pointer.
await is_settled || fail "the picture never came to rest"
xdotool mousemove 120 410 mousedown 1 sleep 0.2 mousemove 135 410 sleep 0.2 mousemove 150 410
await has_changed || fail "pressing and dragging changed nothing"
xdotool mouseup 1

stop_game
[[ -n $(ls -A "$folder/data") ]] || fail "it saved nothing"
