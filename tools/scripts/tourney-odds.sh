#!/usr/bin/env bash
# How often a line-up wins a round of the first cup as the newcomer plays it by taps:
# `tools/scripts/tourney-odds.sh [SEEDS] [LINEUP...]` plays the cup until it is won with each line-up
# (`tests/play/steps/tourney-lineup-LINEUP.play`; default: even and stronger) on seeds 1 to SEEDS (default 20), three
# games at once, and prints the rounds won of those played, side by side. Build the release preset first.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
seeds=${1:-20}
shift || true
lineups=("$@")
[ ${#lineups[@]} -gt 0 ] || lineups=(even stronger)
drive=${DRIVE:-build/release/sunny-drive}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for lineup in "${lineups[@]}"; do
  printf 'include %s/tests/play/steps/tourney-lineup-%s.play\ninclude %s/tests/play/steps/tourney-odds.play\n' \
    "$PWD" "$lineup" "$PWD" >"$scratch/$lineup.play"
done

play() { # LINEUP SEED
  local out=$scratch/$1-$2.txt
  if ! "$drive" run --seed "$2" "$scratch/$1.play" >"$out" 2>&1; then
    echo "$1 seed $2 failed: $(grep -m1 -A1 FAILED "$out" | tr '\n' ' ')" >&2
  fi
}
export -f play
export scratch drive
for seed in $(seq 1 "$seeds"); do
  for lineup in "${lineups[@]}"; do echo "$lineup $seed"; done
done | xargs -P 3 -n 2 bash -c 'play "$@"' _

# The rounds of the first cup won, and all that were played, as the diary took them down.
count() {
  local file=$scratch/$1-$2.txt won lost
  won=$(grep -cE '^ *[0-9:]+ won Tourney_1001_Round' "$file" || true)
  lost=$(grep -cE '^ *[0-9:]+ lost Tourney_1001_Round' "$file" || true)
  echo "$won $((won + lost))"
}
row() { printf '%-6s' "$1" && shift && printf ' %-10s' "$@" && echo; }
row seed "${lineups[@]}"
declare -A won played
for seed in $(seq 1 "$seeds"); do
  cells=()
  for lineup in "${lineups[@]}"; do
    read -r w p <<<"$(count "$lineup" "$seed")"
    won[$lineup]=$((${won[$lineup]:-0} + w))
    played[$lineup]=$((${played[$lineup]:-0} + p))
    cells+=("$w/$p")
  done
  row "$seed" "${cells[@]}"
done
totals=() rates=()
for lineup in "${lineups[@]}"; do
  totals+=("${won[$lineup]}/${played[$lineup]}")
  rates+=("$(awk -v w="${won[$lineup]}" -v p="${played[$lineup]}" 'BEGIN { printf "%.2f", p ? w / p : 0 }')")
done
row all "${totals[@]}"
row rate "${rates[@]}"
