#!/usr/bin/env bash
# The soak: SOAK_MINUTES (default 60) of game time of the built-in player
# (--autoplay), headless, where every frame is 1/60 s of game time.
#   1. The sanitized build (ASan + UBSan): no sanitizer report, exit 0, no
#      error in the state file, the record within the game's limits.
#   2. The release build over the same game time, its resident memory read
#      every 50 ms: the last quarter's peak within 5 % of the first quarter's.
#   3. The release build windowed (under xvfb without a display) for
#      SOAK_WINDOW_MINUTES (default 10) of real time: its peak resident memory
#      beside a plain replay of its frame that starts the same libraries, run at
#      the same time, printed by bench_window (goal at most 8 MB above it).
#      SOAK_WINDOW_MINUTES=0 leaves it out.
# Exits 1 when part 1 or 2 fails; part 3 is reported.
#   scripts/soak.sh SANITIZED_BUILD RELEASE_BUILD     (make soak: build build-release)
set -euo pipefail
cd "$(dirname "$0")/.."

sanitized=${1:-build}
release=${2:-build-release}
minutes=${SOAK_MINUTES:-60}
window_minutes=${SOAK_WINDOW_MINUTES:-10}
frames=$((minutes * 60 * 60))
work=$(mktemp -d "${TMPDIR:-/tmp}/ringtoss-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT
run=(--headless --autoplay --frames "$frames" --seed 11 --clock "2026-03-01 09:00:00")

# The record's limits and the errors of a state file; prints what is wrong.
check_state() {
  python3 - "$1" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
player = state.get("player") or {}
wrong = list(state.get("errors", []))[:5]
limits = {"coin": 99999, "highScore": 999999, "totalScore": 50000, "totalPlayCount": 100}
wrong += [f"{key} {player.get(key)}" for key, top in limits.items() if not 0 <= player.get(key, 0) <= top]
both = set(player.get("newSkinIds", [])) & set(player.get("acquiredSkinIds", []))
wrong += [f"skins both new and acquired: {sorted(both)}"] if both else []
print("; ".join(map(str, wrong)))
PY
}

failed=0
echo "soak: $minutes min of game time ($frames frames) of --autoplay, headless"

# 1. Sanitized
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
start=$(date +%s)
status=0
"$sanitized/ringtoss" "${run[@]}" --data-dir "$work/sanitized" --state "$work/sanitized.json" >"$work/sanitized.log" 2>&1 ||
  status=$?
reports=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/sanitized.log" || true)
wrong=$([ -f "$work/sanitized.json" ] && check_state "$work/sanitized.json" || echo "no state file")
printf '  sanitized  %5d s  exit %d, %d sanitizer reports%s\n' $(($(date +%s) - start)) "$status" "$reports" \
  "${wrong:+, wrong: $wrong}"
if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ] || [ -n "$wrong" ]; then
  failed=1
  grep -m5 -E 'ERROR|runtime error' "$work/sanitized.log" | sed 's/^/      /' || true
fi

# 2. Release, resident memory sampled
"$release/ringtoss" "${run[@]}" --data-dir "$work/release" --state "$work/release.json" >/dev/null 2>&1 &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null >>"$work/rss" || true
  sleep 0.05
done
status=0
wait "$pid" || status=$?
read -r samples first last < <(awk '{ v[NR] = $1 } END {
  q = int(NR / 4); f = 0; l = 0
  for (i = 1; i <= q; i++) if (v[i] > f) f = v[i]
  for (i = NR - q + 1; i <= NR; i++) if (v[i] > l) l = v[i]
  print NR, f, l }' "$work/rss")
growth=$(awk -v f="$first" -v l="$last" 'BEGIN { g = f > 0 ? (l - f) * 100 / f : 0; printf "%+.1f", g }')
flat=$(awk -v f="$first" -v l="$last" 'BEGIN { print (f > 0 && l <= f * 1.05) ? "yes" : "no" }')
printf '  release    %5d samples  exit %d, peak resident memory first quarter %s MB, last quarter %s MB (%s %%, flat within 5 %%: %s)\n' \
  "$samples" "$status" "$(awk -v k="$first" 'BEGIN { printf "%.1f", k / 1024 }')" \
  "$(awk -v k="$last" 'BEGIN { printf "%.1f", k / 1024 }')" "$growth" "$flat"
[ "$status" -ne 0 ] || [ "$flat" != "yes" ] && failed=1

# 3. Windowed, beside a plain replay of the game's frame that starts the same libraries
if [ "$window_minutes" -gt 0 ]; then
  "$release/bench/bench_window" --memory $((window_minutes * 60)) | sed 's/^/  /'
fi
exit $failed
