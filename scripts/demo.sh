#!/usr/bin/env bash
# A strip of screenshots of the game playing itself, for readers without a
# display: runs the game headless with the built-in player from a fresh data
# directory for a few minutes of game time, finds in its log (the terminal at
# info level) when each moment came (the tutorial, the login bonus, a play at
# a high level, a result window, the skin screen), and runs the same game again (a seed makes it
# repeat frame for frame) to save those frames as docs/demo/*.png.
#   scripts/demo.sh BINARY [OUT_DIR]
set -euo pipefail

binary=${1:?usage: scripts/demo.sh BINARY [OUT_DIR]}
out=${2:-docs/demo}
frames=${DEMO_FRAMES:-21600}  # six minutes of game time
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run=("$binary" --headless --log-level info --seed 7 --clock "2026-03-01 10:00:00" --size 540x960 --autoplay 0.75)

echo "demo: playing ${frames} frames to find the moments"
"${run[@]}" --frames "$frames" --data-dir "$work/first" > "$work/first.log" 2>&1
log=$(grep 'AutoPlayer: frame' "$work/first.log")

# The frame number of the first log line matching a pattern, plus an offset.
frame_of() {
    local line
    line=$(grep -m1 -E "$1" <<< "$log" || true)
    [[ -n $line ]] || { echo "demo: the run never came to: $1" >&2; exit 1; }
    sed -E 's/.*frame ([0-9]+):.*/\1/' <<< "$line" | awk -v offset="${2:-0}" '{ print $1 + offset }'
}

tutorial=$(frame_of 'aims at .*tutorial' 18)       # a throw of the tutorial on its way up
login=$(frame_of 'takes the login bonus')          # the popup with the day taken
play=$(frame_of 'aims at .*level (8|9|1[0-2])' 34) # the field at a high level, the ring in the air
result=$(frame_of 'continues|retires')             # the result window's choice
skins=$(frame_of 'equips the' 12)                  # the list with the skin just equipped

mkdir -p "$out"
shots=()
for moment in "1-tutorial:$tutorial" "2-login-bonus:$login" "3-play:$play" "4-result:$result" "5-skins:$skins"; do
    shots+=(--screenshot "${moment#*:}:$out/${moment%%:*}.png")
done
last=$(printf '%s\n' "$tutorial" "$login" "$play" "$result" "$skins" | sort -n | tail -1)

echo "demo: replaying to frame $last for the screenshots"
"${run[@]}" --frames $((last + 1)) --data-dir "$work/second" "${shots[@]}" > "$work/second.log" 2>&1
if grep -q '\[ERROR\]' "$work/second.log"; then
    grep '\[ERROR\]' "$work/second.log" >&2
    exit 1
fi
ls -l "$out"/*.png
