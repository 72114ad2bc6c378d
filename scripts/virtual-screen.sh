#!/usr/bin/env bash
# Starts a program on a virtual screen (xvfb-run), for a machine without a
# display: writes a picture of the screen once the program's first window
# shows, then lets the program run until it ends (Ctrl-C stops both).
#   bash scripts/virtual-screen.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
if [ "${1:-}" != --inside ]; then
  # A fresh file of our own: the picture never goes through a planted link.
  shot=$(mktemp --tmpdir "$(basename "$1")-first-window-XXXXXX.png")
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running $1 on a virtual screen; a picture of its first window goes to $shot"
  exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" --inside "$shot" "$@"
fi
shot=$2
shift 2
"$@" &
pid=$!
# The screen is black until the first window is painted.
for _ in $(seq 120); do
  sleep 0.5
  kill -0 "$pid" 2> /dev/null || break
  if import -window root "$shot" 2> /dev/null \
      && [ "$(convert "$shot" -format '%[fx:maxima>0]' info: 2> /dev/null)" = 1 ]; then
    sleep 1 # let it finish painting
    import -window root "$shot"
    echo "Picture of the first window: $shot"
    break
  fi
done
wait "$pid"
