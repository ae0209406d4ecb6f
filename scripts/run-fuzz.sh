#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer harness of a `make fuzz` build for FUZZ_SECONDS each
# (60 unless set). Each harness starts from its seed corpus in tests/fuzz and
# keeps what it finds in the build folder, so later runs go on from there.
# A crash, a sanitizer finding, a failed check, a leak or an input slower
# than 10 s stops that harness and fails the run; the input is saved under
# <build>/artifacts/. Such an input belongs in tests/fuzz/corpus/<target>/,
# where the normal suite replays it (fuzz_corpus_<target>).
set -uo pipefail
build_dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

mkdir -p "$build_dir/artifacts"
status=0
for fuzzer in "$build_dir"/tests/fuzz/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  target=${fuzzer##*/fuzz_}
  work="$build_dir/corpus/$target"
  log="$build_dir/fuzz_$target.log"
  mkdir -p "$work"
  echo "fuzzing $target for $seconds s"
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -dict="$source_dir/tests/fuzz/$target.dict" \
    -artifact_prefix="$build_dir/artifacts/$target-" \
    "$work" "$source_dir/tests/fuzz/corpus/$target" >"$log" 2>&1
  result=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ $result -ne 0 ]; then
    status=1
    echo "  FAILED after ${runs:-?} runs; the end of $log:"
    tail -40 "$log" | sed 's/^/    /'
  else
    echo "  ${runs:-?} runs (${rate:-?} a second), corpus $(ls "$work" | wc -l) inputs"
  fi
done
exit $status
