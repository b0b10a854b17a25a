#!/usr/bin/env bash
# Builds the library and the sample host (build/release), then runs the host
# against it: a short tour of a client session, printed step by step.
#
# Packages: tools/deps.sh installs what the build needs that is missing
# (cmake, g++, ...) with apt-get, and only when run as root; otherwise it
# names the missing packages and stops. Nothing is installed when all are
# there. Jobs: JOBS or CMAKE_BUILD_PARALLEL_LEVEL from the environment
# (default 2), e.g. JOBS=8 tools/sample.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh linux
jobs=${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-2}}
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs" --target sample_host DataCenter >/dev/null
exec build/release/examples/sample_host build/release/libDataCenter.so
