#!/usr/bin/env bash
# Builds the game for the browser into OUT (build/web): emscripten's
# ringtoss.js and .wasm, the page (web/), the staged assets in packs, the
# service worker, and compressed copies for the server (make-page.py). The
# libraries come from the cached prefix of build-deps.sh.
#
#   scripts/web/build-game.sh [DEPS_ROOT] [BUILD_DIR] [OUT]
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
deps=$(realpath -m "${1:-build-web-deps}")
build=$(realpath -m "${2:-build-web}")
out=$(realpath -m "${3:-build/web}")
prefix=$deps/prefix
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
export NODE_PATH=/usr/share/nodejs

mkdir -p "$build"
python3 "$repo/scripts/web/stage-assets.py" "$repo/assets" "$build/assets" "$build/assets.stamp"

if [ ! -f "$build/build.ninja" ]; then
  emcmake cmake -S "$repo/app/web" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    >"$build/configure.log" 2>&1 ||
    { tail -40 "$build/configure.log"; exit 1; }
fi
cmake --build "$build" --target ringtoss_web -j "$jobs"

mkdir -p "$out"
rm -f "$out/ringtoss.data"  # the assets stream in packs now
cp -p "$build"/ringtoss.js "$build"/ringtoss.wasm "$out/"
python3 "$repo/scripts/web/make-page.py" "$build/assets" "$repo/config/settings.json" "$out"
