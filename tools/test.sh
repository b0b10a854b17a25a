#!/usr/bin/env bash
# Runs every test leg: an optimised build and a sanitizer build on Linux.
# Installs what it needs first. Build trees go under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
tools/deps.sh linux

leg() {
  local name=$1; shift
  echo "== $name"
  cmake -S . -B "build/$name" -DCMAKE_BUILD_TYPE="$@" >/dev/null
  cmake --build "build/$name" -j "$jobs"
  ctest --test-dir "build/$name" --output-on-failure -j "$jobs"
}

# The library must export exactly its two entry points.
check_exports() {
  local exports
  exports=$(nm -D --defined-only "build/$1/libDataCenter.so" | awk '{print $3}' | sort | tr '\n' ' ')
  if [ "$exports" != "DllGetClassObject DllMain " ]; then
    echo "libDataCenter.so exports: $exports" >&2
    exit 1
  fi
  echo "exports: $exports"
}

leg release Release
check_exports release
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 leg sanitize RelWithDebInfo -DDC_SANITIZE=ON

# The fuzzer (clang, libFuzzer): replays fuzz/corpus, then fuzzes for a
# bounded time (DC_FUZZ_SECONDS, default 50). Longer runs: see the README.
fuzz_leg() {
  tools/deps.sh fuzz
  echo "== fuzz"
  cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDC_BUILD_FUZZ=ON -DDC_BUILD_TESTS=OFF -DDC_BUILD_EXAMPLES=OFF >/dev/null
  cmake --build build/fuzz -j "$jobs" --target dc_fuzz
  fuzz/run.sh build/fuzz/fuzz/dc_fuzz "${DC_FUZZ_SECONDS:-50}"
}
fuzz_leg
