#!/usr/bin/env bash
# The picture tools write where they are told, making the folder, and exit
# non-zero with a message when they cannot write there.
#   shots_test.sh <shell_shots> <mainwindow_shot>
set -uo pipefail
shell_shots=$1 mainwindow_shot=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/file"
fail=0
check() { # <expected exit: 0 or nonzero> <file that must then exist, or -> <command...>
  local want=$1 made=$2; shift 2
  "$@" > "$tmp/out" 2>&1
  local rc=$?
  if { [ "$want" = 0 ] && [ $rc -ne 0 ]; } || { [ "$want" != 0 ] && [ $rc -eq 0 ]; } \
     || { [ "$made" != - ] && [ ! -s "$made" ]; } \
     || { [ "$want" != 0 ] && ! grep -q "cannot" "$tmp/out"; }; then
    echo "FAILED (exit $rc): $*"; cat "$tmp/out"; fail=1
  fi
}
check 0 "$tmp/new/folder/main.png" "$shell_shots" "$tmp/new/folder"
check 1 - "$shell_shots" "$tmp/file/below"
check 0 "$tmp/main.png" "$mainwindow_shot" 640 480 "$tmp/main.png"
check 1 - "$mainwindow_shot" 640 480 "$tmp/file/main.png"
exit $fail
