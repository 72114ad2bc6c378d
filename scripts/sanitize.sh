#!/usr/bin/env bash
# Builds the program, its tests and tools with the address and
# undefined-behaviour sanitizers in build-san/ and runs every test there
# (headless). Any report fails the test that caused it. Not part of CI: a full
# run takes several times as long as the normal one.
#   bash scripts/sanitize.sh          # build and run every test
#   bash scripts/sanitize.sh run      # build and start the program (under xvfb-run without a display)
# Reports from Qt and system libraries, which are not instrumented, are
# suppressed by the commented files in scripts/sanitizers/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
root=$PWD
cxx=${CB_SAN_CXX:-c++}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:suppressions=$root/scripts/sanitizers/asan.supp
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$root/scripts/sanitizers/ubsan.supp
export LSAN_OPTIONS=suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0

cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DCB_SANITIZE=ON > /dev/null
cmake --build build-san -j"${CB_SAN_JOBS:-$(nproc)}"

if [ "${1:-test}" = run ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build-san/bin/zirudavezevu
  fi
  exec bash scripts/virtual-screen.sh build-san/bin/zirudavezevu
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-san --output-on-failure -j"${CB_SAN_JOBS:-$(nproc)}" --timeout 1800
