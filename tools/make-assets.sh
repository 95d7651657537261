#!/usr/bin/env bash
# Rebuilds the art, icon and sound generators and remakes every image, icon and
# clip, and cuts the text tables' fonts to the glyphs their texts use.
# Usage: tools/make-assets.sh [build-dir]   (default build-tools)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build-tools}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$root/tools" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j 8 --target artgen icongen sfxgen

"$build/artgen" "$root/assets" "$root/docs/art"
"$build/icongen" "$root/packaging/icons/hicolor" "$root/web/icons"
"$build/sfxgen" "$root/assets/Audio"
"$root/tools/cut-font.py" "$root/assets"
