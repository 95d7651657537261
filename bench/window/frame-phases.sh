#!/bin/sh
# Instructions per steady frame of the game at level 12, by phase and by kind
# of object (docs/PERFORMANCE.md, the frame section). Deterministic counts, so
# run it on the general cores, not the quiet ones; about 7 minutes.
#   bench/window/frame-phases.sh [BUILD_DIR [FRAMES]]
set -eu
build=${1:-build-release}
frames=${2:-120}
out=$(mktemp -d)
xvfb-run -a -s "-screen 0 1280x1024x24" \
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/callgrind.out.%p" \
    "$build/bench/bench_window" --count "$frames" >"$out/log" 2>&1 || { cat "$out/log"; exit 1; }
for profile in "$out"/callgrind.out.*; do
    # xvfb-run's own shell leaves an empty profile beside the game's.
    if grep -q '^fn=' "$profile"; then
        python3 "$(dirname "$0")/frame_phases.py" "$profile" "$frames"
        echo "profile: $profile"
    fi
done
