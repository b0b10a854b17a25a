#!/usr/bin/env bash
# Builds the library and the sample host, then runs the host against it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh linux
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)" --target sample_host DataCenter >/dev/null
exec build/release/examples/sample_host build/release/libDataCenter.so
