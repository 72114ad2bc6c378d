#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
# A few seconds of every fuzz target, when clang with libFuzzer is there.
if [ -z "${CB_SKIP_FUZZ:-}" ]; then
  bash scripts/fuzz.sh 3
fi
