#!/usr/bin/env bash
# Starts the game in a window, or says how to run it without a display.
set -euo pipefail
binary=$1; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Run the game headless instead, for example:"
  echo "  $binary --headless --frames 600 --screenshot 300:title.png"
  exit 0
fi
exec "$binary" "$@"
