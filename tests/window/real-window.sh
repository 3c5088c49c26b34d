#!/usr/bin/env bash
# Plays the real program in a real window, on a display of its own, with real mouse clicks; then checks what it says
# when it cannot start. Usage: real-window.sh BUILD_FOLDER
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
  read -r _ _ x y < <(grep "^$1 at " "$scratch/places") || fail "places.play does not locate $1"
  until logged "Opened $2\$"; do
    ((SECONDS < end)) || fail "clicking $1 did not open $2"
    xdotool mousemove --window "$window" $((x * WIDTH / 640)) $((HEIGHT - y * HEIGHT / 1138)) click 1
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

refuses "no display" env -u DISPLAY "$build/sunny-trails" --data-dir "$data"
mkdir "$scratch/bare" && cp "$build/sunny-trails" "$scratch/bare"
refuses "content folder" "$scratch/bare/sunny-trails" --data-dir "$data"
