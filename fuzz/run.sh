#!/usr/bin/env bash
# Runs a fuzzer from its committed corpus for a bounded time.
# Usage: fuzz/run.sh FUZZER SECONDS CORPUS [more libFuzzer flags]
# The run first executes every input of CORPUS (so a fault found before
# fails again here), then fuzzes for SECONDS. New inputs go to a fresh
# build/fuzz/<corpus name> (CORPUS stays as committed); a failing input is
# written to build/fuzz/crash-* and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
fuzzer=$1
seconds=$2
corpus=$3
shift 3
work=build/fuzz/$(basename "$corpus")
rm -rf "$work"
mkdir -p "$work"
log=build/fuzz/last-run-$(basename "$corpus").log
status=0
"$fuzzer" -rss_limit_mb=2048 -timeout=20 -max_len=8192 -artifact_prefix=build/fuzz/ -print_final_stats=1 \
  -max_total_time="$seconds" "$@" "$work" "$corpus" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log" >&2
  exit 1
fi
grep -E '^(INFO: seed corpus|#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
