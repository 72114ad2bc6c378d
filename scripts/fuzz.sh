#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs them all at once, each for the given
# number of seconds (default 3). Without clang or its libFuzzer runtime it says
# which is missing and does nothing (and fails when CI is set).
#   bash scripts/fuzz.sh          # the short run CI makes
#   bash scripts/fuzz.sh 600      # a longer run; the corpus grows in build-fuzz/corpus/
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
cxx=${CB_FUZZ_CXX:-clang++}
probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }'
# Without the fuzzer the run is skipped, saying what is missing; on CI, where
# scripts/setup.sh has installed both, that is a failure.
skip() {
  echo "fuzz: $1; fuzzing skipped"
  [ -z "${CI:-}" ] || exit 1
  exit 0
}
if ! command -v "$cxx" > /dev/null; then
  skip "no $cxx (Debian package clang)"
fi
if ! echo "$probe" | "$cxx" -x c++ -fsanitize=fuzzer - -o /dev/null 2> /dev/null; then
  runtime="$("$cxx" -print-runtime-dir 2> /dev/null || true)/libclang_rt.fuzzer-$(uname -m).a"
  if [ ! -f "$runtime" ]; then
    major=$("$cxx" -dumpversion 2> /dev/null | cut -d. -f1)
    skip "$cxx has no libFuzzer runtime ($runtime; Debian package libclang-rt-${major:-N}-dev)"
  fi
  skip "$cxx cannot link a program with -fsanitize=fuzzer"
fi

targets=(book language_scans prefs_text fills help_page pictures)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" -DCB_FUZZ=ON > /dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
# Memory the system libraries keep for the life of the process (fonts, for
# the help page's layout) is not a leak of the code fuzzed.
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0
pids=()
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$t" ] && seeds=("fuzz/seeds/$t")
  dict=()
  [ -f "fuzz/seeds/$t.dict" ] && dict=(-dict=../../../fuzz/seeds/$t.dict)
  # Each target runs in its own folder, where a crashing input is written.
  mkdir -p "build-fuzz/run/$t"
  (cd "build-fuzz/run/$t" && exec ../../fuzz/fuzz_$t -max_total_time="$seconds" -timeout=10 \
     -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" ../../../"$corpus" "${seeds[@]/#/../../../}") \
     > "build-fuzz/run/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/run/$t.log" | grep -o '[0-9]*$' || true)
    cov=$(grep -o 'cov: [0-9]*' "build-fuzz/run/$t.log" | tail -1 || true)
    echo "fuzz_$t: ok, ${runs:-?} runs in ${seconds}s, $cov"
  else
    failed=1
    echo "fuzz_$t: FAILED (log: build-fuzz/run/$t.log, input in build-fuzz/run/$t/)"
    tail -40 "build-fuzz/run/$t.log"
  fi
done
exit $failed
