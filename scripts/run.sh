#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Without a display
# it runs on a virtual screen and leaves a picture of its first window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec bash scripts/virtual-screen.sh build/bin/zirudavezevu
fi
exec build/bin/zirudavezevu
