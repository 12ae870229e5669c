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
  cat "$folder/log" "$folder/refused" 2>/dev/null
  exit 1
}

# Bad input gives one line and a failing status: 2 for a bad option, 1 for what keeps the game from starting.
refuses() {
  XDG_RUNTIME_DIR=$folder timeout 20 "$program" "${@:3}" >"$folder/refused" 2>&1
  local status=$?
  [[ $status == "$1" ]] || fail "ended with status $status, not $1: ${*:3}"
  [[ $(wc -l <"$folder/refused") == 1 ]] && grep -q -- "$2" "$folder/refused" || fail "no clear line about: ${*:3}"
}
touch "$folder/file"
refuses 2 --nonsense --nonsense
refuses 2 "not a size" --size 0x0
refuses 1 display --data-dir "$folder/data"
for path in "" /dev/null "$folder/file" "$folder/file/data"; do
  refuses 1 "The folder .* cannot keep the progress" --data-dir "$path"
done
# A command line that is refused or only answered leaves nothing behind.
for line in "--bogus" "extra" "--help" "--version"; do
  XDG_DATA_HOME=$folder/untouched timeout 20 "$program" --data-dir "$folder/unmade" $line >/dev/null 2>&1
  [[ ! -e $folder/unmade && ! -e $folder/untouched ]] || fail "a folder was made for: --data-dir FOLDER $line"
done
mkdir "$folder/home" && touch "$folder/home/hollow-spire"
XDG_DATA_HOME=$folder/home refuses 1 "$folder/home/hollow-spire cannot keep the progress: it is not a folder"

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

start_screen 1280x720
# Where a message box can be shown, it waits for a player. A named folder that cannot keep the progress is told in one
# too, since a game started from the desktop has no terminal; the box is the only window.
"$program" --data-dir "$folder/file" >"$folder/refused" 2>&1 &
game=$!
root=$(xdotool search --maxdepth 0 --class '')
for _ in {1..100}; do
  box=$(xdotool search --onlyvisible --maxdepth 1 --class '' | grep -vx "$root")
  [[ -n $box ]] && break || sleep 0.2
done
[[ -n $box ]] || fail "no box for a named folder that cannot keep the progress"
xdotool key --window "$box" Return 2>/dev/null
wait $game
status=$?
[[ $status == 1 ]] || fail "ended with status $status after the box for a folder that cannot keep the progress"
export HOLLOW_SPIRE_NO_MESSAGE_BOX=1

# A GL driver that cannot be loaded is told in a line of ours, beside the driver's own, and X does not end the game.
LIBGL_DRIVERS_PATH=$folder timeout 20 "$program" --data-dir "$folder/data" >"$folder/refused" 2>&1
status=$?
ours=$(grep -cv -e "^lib" -e "^$" "$folder/refused")
[[ $status == 1 && $ours == 1 ]] && grep -q "^hollow-spire: cannot" "$folder/refused" ||
  fail "a broken GL driver ended it with status $status and no clear line"

# A size larger than the desktop is made smaller in its shape, to fit with room for a title bar. With no window
# manager the usable desktop is the whole screen.
start_game --size 1080x1920 --data-dir "$folder/fitted"
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH <= 1280 && HEIGHT <= 720 && HEIGHT >= 600)) || fail "a window of ${WIDTH}x$HEIGHT on a screen of 1280x720"
((WIDTH * 1920 - HEIGHT * 1080 < 1920 && HEIGHT * 1080 - WIDTH * 1920 < 1920)) ||
  fail "a window of ${WIDTH}x$HEIGHT is not the shape of 1080x1920"
stop_game
kill $screen
wait $screen

# Under a window manager, a game that fills the screen shows nothing before its first picture, which fills it: no frame
# of a smaller window is left in the corner where the manager would first have placed one, its title bar in the top
# rows.
start_screen 640x480
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
"$program" --fullscreen --data-dir "$folder/full" >"$folder/log" 2>&1 &
game=$!
corner() { tail -c $((480 * 640 * 4)) "$folder/Xvfb_screen0" | head -c $((40 * 640 * 4)); }
bright_in_corner() { od -An -v -tu1 -w2560 "$1" | awk '{ for (i = 1; i <= 150 * 4; i++) n += $i >= 160 } END { print n + 0 }'; }
shown=0 sample=0 deadline=$((SECONDS + 60))
while ((SECONDS < deadline)); do
  corner >"$folder/corner.$((++sample))"
  grep -q "first picture is on screen" "$folder/log" && ((++shown > 20)) && break
  sleep 0.005
done
((shown > 20)) || fail "no first picture in full screen"
for copy in "$folder"/corner.*; do
  (($(bright_in_corner "$copy") < 100)) || fail "a frame in the corner of the screen before the game filled it"
done
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name "Hollow Spire" | head -n 1)")"
((X == 0 && Y == 0 && WIDTH == 640 && HEIGHT == 480)) || fail "a window of ${WIDTH}x$HEIGHT at $X,$Y fills the screen"
stop_game
kill $manager $screen
wait $manager $screen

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

# A second copy on the folder is refused.
refuses 1 "Another copy of the game is already running" --data-dir "$folder/data"

stop_game
[[ -n $(ls -A "$folder/data") ]] || fail "it saved nothing"

# A pipe in place of the journal or the backup, and a stored file far larger than any that the game writes, are set
# aside unread: the game starts, and ends when it is asked to.
has_ended() { ! kill -0 $game 2>/dev/null; }
for damage in "journal saveData" "backup preferences.json"; do
  read -r pipe large <<<"$damage"
  rm -f "$folder/data/$pipe" "$folder/data/$large"
  mkfifo "$folder/data/$pipe"
  truncate -s 3G "$folder/data/$large"
  "$program" --size ${width}x${height} --data-dir "$folder/data" >"$folder/log" 2>&1 &
  game=$!
  await grep -q "first picture is on screen" "$folder/log" || fail "no start with a pipe at $pipe and a huge $large"
  kill -TERM $game
  await has_ended || fail "no end on SIGTERM with a pipe at $pipe and a huge $large"
  wait $game || fail "it ended with status $? after a pipe at $pipe and a huge $large"
  [[ -p $folder/data/damaged/$pipe.1 && $(stat -c %s "$folder/data/damaged/$large.1") == $((3 << 30)) ]] ||
    fail "$pipe and $large were not set aside"
done
