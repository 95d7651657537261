#!/usr/bin/env bash
# Installs what the browser build needs, only when something is missing:
# Debian's emscripten, Chromium (for the page test and the benchmark), the
# picture and compression tools of the asset stage, and a
# source entry so the libraries can be built from Debian's own sources.
set -euo pipefail

packages=(emscripten chromium cmake ninja-build python3 dpkg-dev nlohmann-json3-dev zopfli webp brotli vorbis-tools)
sources_list=/etc/apt/sources.list.d/ringtoss-web-src.sources

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# The source entry mirrors the binary one: same URIs, suites, components and key.
if [ ! -f "$sources_list" ]; then
  echo "Adding Debian source packages to apt"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    "${sudo_cmd[@]}" tee "$sources_list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
  updated=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
[ -z "${updated:-}" ] && "${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
