#!/usr/bin/env bash
# Builds the libraries the browser build links, from Debian's own source
# packages, with emscripten, into a cached prefix. Each library is built once
# per version: a stamp in the prefix says it is there, so a second run costs
# nothing. emscripten's ports would download their sources from the internet,
# which this build never relies on.
#
#   scripts/web/build-deps.sh [ROOT]     ROOT defaults to build-web-deps
set -euo pipefail

root=$(realpath -m "${1:-build-web-deps}")
src=$root/src
work=$root/build
prefix=$root/prefix
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
export NODE_PATH=/usr/share/nodejs  # emcc's own tools need Debian's acorn

# Pinned, so a rebuild gets the same sources; a security update that the
# archive no longer serves would otherwise make apt-get skip the whole batch.
declare -A versions=(
  [libsdl2]=2.26.5+dfsg-1
  [box2d]=2.4.1-3
  [libsdl2-image]=2.6.3+dfsg-1
  [libsdl2-ttf]=2.20.1+dfsg-2
  [libsdl2-mixer]=2.6.2+dfsg-2
  [freetype]=2.12.1+dfsg-5+deb12u4
  [sqlite3]=3.40.1-2+deb12u2
  [libwebp]=1.2.4-0.2+deb12u1
)
# A build whose options changed since a stamp was made is built again.
declare -A flavours=(
  [libsdl2-image]=webp
)
declare -A folders=(
  [libsdl2]=libsdl2-2.26.5+dfsg
  [box2d]=box2d-2.4.1
  [libsdl2-image]=libsdl2-image-2.6.3+dfsg
  [libsdl2-ttf]=libsdl2-ttf-2.20.1+dfsg
  [libsdl2-mixer]=libsdl2-mixer-2.6.2+dfsg
  [freetype]=freetype-2.12.1+dfsg
  [sqlite3]=sqlite3-3.40.1
  [libwebp]=libwebp-1.2.4
)

stamp() { echo "$prefix/.built-$1-${versions[$1]}${flavours[$1]:+-${flavours[$1]}}"; }
is_built() { [ -f "$(stamp "$1")" ]; }

fetch_sources() {
  local wanted=()
  for name in "${!versions[@]}"; do
    is_built "$name" || [ -d "$src/${folders[$name]}" ] || wanted+=("$name=${versions[$name]}")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  mkdir -p "$src"
  echo "Fetching Debian sources: ${wanted[*]}"
  (cd "$src" && apt-get source -qq "${wanted[@]}" >/dev/null)
}

# emcmake configure, build and install of one CMake project.
cmake_build() {
  local name=$1; shift
  local dir=$work/$name
  emcmake cmake -S "$src/${folders[$name]}" -B "$dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir.configure.log" 2>&1 ||
    { tail -30 "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j "$jobs" >"$dir.build.log" 2>&1 || { tail -30 "$dir.build.log"; return 1; }
  cmake --install "$dir" >/dev/null
}

build_libsdl2() {
  cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

build_box2d() {
  cmake_build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

# The decoder only: the page's pictures are staged as lossless WebP where
# that is smaller than the PNG.
build_libwebp() {
  cmake_build libwebp -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
    -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF \
    -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF
}

# Only the formats the game ships: PNG through SDL_image's own stb decoder
# (no libpng or zlib), lossless WebP through libwebp, WAV and OGG through
# SDL_mixer's (no libogg or libvorbis).
build_libsdl2_image() {
  cmake_build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_BMP=ON \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}

build_libsdl2_mixer() {
  cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
}

build_freetype() {
  cmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_libsdl2_ttf() {
  cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

# The amalgamation is made by the host's configure; the browser has one
# thread, and no shared memory for a write-ahead log (the store keeps a
# rollback journal there instead).
build_sqlite3() {
  local dir=$work/sqlite3
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && "$src/${folders[sqlite3]}/configure" >/dev/null && make -s sqlite3.c >/dev/null) ||
    { echo "sqlite3.c could not be made"; return 1; }
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -c "$dir/sqlite3.c" -o "$dir/sqlite3.o"
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$dir/sqlite3.o"
  cp "$dir/sqlite3.h" "$dir/sqlite3ext.h" "$prefix/include/"
}

# Header-only: Debian's copy, with its CMake package, put where emcmake looks.
install_nlohmann_json() {
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

fetch_sources
mkdir -p "$work" "$prefix"
# In link order of their dependencies: SDL2 first, libwebp before SDL2_image, freetype before SDL2_ttf.
for name in libsdl2 box2d libwebp libsdl2-image libsdl2-mixer freetype libsdl2-ttf sqlite3; do
  is_built "$name" && continue
  echo "Building $name ${versions[$name]} for the browser"
  start=$(date +%s)
  "build_${name//-/_}"
  touch "$(stamp "$name")"
  echo "  $name built in $(( $(date +%s) - start )) s"
done
[ -d "$prefix/include/nlohmann" ] || install_nlohmann_json
