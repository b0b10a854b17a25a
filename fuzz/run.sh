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
echo "fuzz: replaying fuzz/corpus"
"$fuzzer" "${flags[@]}" -runs=0 fuzz/corpus 2>&1 | grep -E '^(INFO: seed corpus|#[0-9]+ +(INITED|DONE))|ERROR|SUMMARY' || true
echo "fuzz: fuzzing for ${seconds}s"
"$fuzzer" "${flags[@]}" -max_total_time="$seconds" "$@" "$work" fuzz/corpus >build/fuzz/last-run.log 2>&1 || {
  tail -n 60 build/fuzz/last-run.log >&2
  exit 1
}
grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)' build/fuzz/last-run.log || true
