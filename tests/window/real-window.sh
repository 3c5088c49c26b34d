#!/usr/bin/env bash
# Plays the real program in a real window, on a display of its own, with real mouse clicks and keys; then the engine's
# try-out scene the same way; then checks what the game says when it cannot start. Usage: real-window.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
data=$scratch/data log=$scratch/game.log
readonly patience=120 # seconds; only a failing run waits this long

clean_up() {
  jobs -p | xargs -r kill 2>/dev/null || true
  wait
  rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $*"
  [ ! -f "$log" ] || tail -n 20 "$log"
  exit 1
}

# within SECONDS COMMAND...: whether the command comes to succeed.
within() {
  local end=$((SECONDS + $1))
  until "${@:2}"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

logged() { grep -q -- "$1" "$log"; }
saved() { sqlite3 -readonly "$(find "$data" -name '*.db')" .dump 2>/dev/null | grep -c -- "$1" >/dev/null; }
find_window() { window=$(xdotool search --onlyvisible --name '^Sunny Trails$'); }
place() { read -r _ _ x y < <(grep "^$1 at " "$scratch/places") || fail "no place found for $1"; }
press() { xdotool mousemove --window "$window" $((x * WIDTH / 640)) $((HEIGHT - y * HEIGHT / 1138)) click 1; }

start_display() {
  Xvfb -displayfd 3 -screen 0 800x800x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  within $patience test -s "$scratch/display" || fail "Xvfb did not start"
  export DISPLAY=:$(<"$scratch/display")
}

start_game() {
  "$build/sunny-trails" --data-dir "$data" --lang en --seed 1 >"$log" 2>&1 &
  game=$!
  within $patience find_window || fail "no window opened"
  eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH and HEIGHT
}

stop_game() {
  kill -TERM "$game"
  wait "$game" || fail "the game ended with code $?"
}

# click TARGET SCREEN: clicks until the screen opens, since a click during an animation does not count.
click() {
  local x y end=$((SECONDS + patience))
  place "$1"
  until logged "Opened $2\$"; do
    ((SECONDS < end)) || fail "clicking $1 did not open $2"
    press
    within 3 logged "Opened $2\$" || true
  done
}

await() { within $patience logged "Opened $1\$" || fail "$1 did not open"; }

# refuses SENTENCE COMMAND...
refuses() {
  local said
  said=$(timeout $patience "${@:2}" 2>&1) && fail "exit code 0 instead of \"$1\""
  [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "\"$said\" instead of \"$1\""
}

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=$here/leaks.supp:print_suppressions=0
"$build/sunny-drive" run "$here/places.play" >"$scratch/places" || fail "$(<"$scratch/places")"
start_display

start_game
click Pop_PermissionsRequest.Btn_Permissions Window_Start
click Window_Start/Start Window_Comics
click Window_Comics.UIBtn_Skip Window_SelectSpawnArea
click Window_SelectSpawnArea.m_UIBtn_MakeSure Pop_CommonTip
click Pop_CommonTip.m_UIBtn_Agreen Window_Hall
refuses "already running" "$build/sunny-trails" --data-dir "$data"
stop_game
saved RouteUserData || fail "the region is not in the database"

# A returning player goes from the title straight into the game.
start_game
await Window_Start
click Window_Start/Start Window_Hall
stop_game

# The world map with a real mouse: a click opens it, a drag and the wheel move it, and the back tile leaves it.
street_data=$data
data=$scratch/map
"$build/sunny-drive" run --data-dir "$data" "$here/world-map-places.play" >"$scratch/places" || fail "$(<"$scratch/places")"
start_game
await Window_Start
click Window_Start/Start Window_Main
click FBtn_Spot Window_WordMap
place TAStorePoint
xdotool mousemove --window "$window" $((x * WIDTH / 640)) $((HEIGHT - y * HEIGHT / 1138)) mousedown 1
for step in 1 2 3 4 5 6 6 6; do
  xdotool mousemove --window "$window" $(((x - 40 * step) * WIDTH / 640)) $((HEIGHT - y * HEIGHT / 1138)) && sleep 0.1
done
xdotool mouseup 1
sleep 1
# The store's pin went with the map: a click where it now is opens its menu.
x=$((x - 240)) end=$((SECONDS + 30))
until logged "Opened Pop_SpotMenue\$"; do
  ((SECONDS < end)) || fail "the dragged map did not take its store along"
  press
  within 3 logged "Opened Pop_SpotMenue\$" || true
done
sleep 1
place Pop_SpotMenue.m_UIBtn_Close && press && sleep 1
for notch in 1 2 3; do xdotool click --window "$window" 5 && sleep 0.1; done
for notch in 1 2 3; do xdotool click --window "$window" 4 && sleep 0.1; done
click Window_WordMap/Back Window_Main
! grep -q "^error" "$log" || fail "the world map logged an error"
stop_game
data=$street_data

# The try-out scene: open the dialog, name the group with real keys, and book; the name is kept in the preferences.
showcase=$scratch/showcase
"$build/sunny-drive" run "$here/showcase-places.play" >"$scratch/places" || fail "$(<"$scratch/places")"
"$build/sunny-drive" window Showcase --data-dir "$showcase" >"$log" 2>&1 &
game=$!
within $patience find_window || fail "no window opened for the try-out scene"
eval "$(xdotool getwindowgeometry --shell "$window")"
within $patience test -s "$showcase/preferences.json" || fail "the try-out scene does not run"
for target in Plan Pop_Trip/GroupName; do
  place "$target" && press && sleep 0.5
done
xdotool type --window "$window" --delay 50 "Xvfb trip"
place Pop_Trip/Book && press
booked() { grep -q '"ShowcaseBooked": "Xvfb trip"' "$showcase/preferences.json"; }
within 10 booked || fail "the try-out scene did not book the typed name"
stop_game

mkdir "$scratch/fonts" && printf '<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$scratch/fonts" >"$scratch/fonts.conf"
refuses "font Lato-Bold is missing" env FONTCONFIG_FILE="$scratch/fonts.conf" "$build/sunny-trails" --data-dir "$data"
refuses "no display" env -u DISPLAY "$build/sunny-trails" --data-dir "$data"
mkdir "$scratch/bare" && cp "$build/sunny-trails" "$scratch/bare"
refuses "content folder" "$scratch/bare/sunny-trails" --data-dir "$data"
