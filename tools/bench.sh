#!/usr/bin/env bash
# Builds the benchmarks (optimised, in build/bench) and runs them. Extra
# arguments go to the benchmark program, e.g. --benchmark_filter=Page.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh linux bench
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DDC_BUILD_BENCH=ON -DDC_BUILD_TESTS=OFF -DDC_BUILD_EXAMPLES=OFF >/dev/null
cmake --build build/bench -j "$(nproc 2>/dev/null || echo 2)" --target chat_bench
exec build/bench/bench/chat_bench "$@"
