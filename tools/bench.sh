#!/usr/bin/env bash
# Builds the benchmarks (optimised, in build/bench) and runs them: the chat
# history benchmark against SQLite, the scale benchmark of every store, and
# a whole client state saved and restored against a SQLite file.
#   tools/bench.sh                 all three
#   tools/bench.sh chat [args]     one of them, extra arguments to the program,
#   tools/bench.sh scale [args]    e.g. --benchmark_filter=Friends
#   tools/bench.sh state [args]    e.g. --messages 100000
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh linux bench
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DDC_BUILD_BENCH=ON -DDC_BUILD_TESTS=OFF -DDC_BUILD_EXAMPLES=OFF >/dev/null
cmake --build build/bench -j "$(nproc 2>/dev/null || echo 2)" --target chat_bench scale_bench state_bench
case "${1:-}" in
  chat | scale | state) which=$1; shift; exec "build/bench/bench/${which}_bench" "$@" ;;
  *) build/bench/bench/chat_bench "$@"; build/bench/bench/scale_bench "$@"; exec build/bench/bench/state_bench ;;
esac
