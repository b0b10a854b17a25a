#!/usr/bin/env bash
# Replays the committed corpus, then fuzzes for a bounded time.
# Usage: fuzz/run.sh FUZZER SECONDS [more libFuzzer flags]
# New inputs go to build/fuzz/corpus (fuzz/corpus stays as committed); a
# failing input is written to build/fuzz/crash-* and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
fuzzer=$1
seconds=$2
shift 2
work=build/fuzz/corpus
mkdir -p "$work"
flags=(-rss_limit_mb=2048 -timeout=20 -max_len=8192 -artifact_prefix=build/fuzz/ -print_final_stats=1)

# Shows the run's summary lines, or its end when it failed.
report() {
  local log=$1 status=$2
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    exit 1
  fi
  grep -E '^(INFO: seed corpus|#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
}

echo "fuzz: replaying fuzz/corpus"
status=0
"$fuzzer" "${flags[@]}" -runs=0 fuzz/corpus >build/fuzz/replay.log 2>&1 || status=$?
report build/fuzz/replay.log "$status"

echo "fuzz: fuzzing for ${seconds}s"
status=0
"$fuzzer" "${flags[@]}" -max_total_time="$seconds" "$@" "$work" fuzz/corpus >build/fuzz/last-run.log 2>&1 || status=$?
report build/fuzz/last-run.log "$status"
