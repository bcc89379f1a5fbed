#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer harnesses of fuzz/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) in ./build-fuzz and runs each for SECONDS
# (default 60), one after the other. Prints runs, coverage and findings per
# harness; fails when any harness found something. The corpus grows in
# build-fuzz/fuzz-work/<harness>/corpus, the committed seeds stay as they are.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }
build=${KELVORY_FUZZ_BUILD_DIR:-$root/build-fuzz}

"$root/scripts/setup-tools.sh"
if [[ ! -f $build/CMakeCache.txt ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORY_BUILD_FUZZERS=ON \
    -DKELVORY_BUILD_GUI=OFF -DKELVORY_BUILD_TESTS=OFF -DKELVORY_BUILD_BENCH=OFF
fi
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
found=0
printf '%-12s %10s %8s %8s %8s %s\n' harness runs cov ft corpus findings
for harness in level_file recording level_text settings level_pack; do
  work=$build/fuzz-work/$harness
  mkdir -p "$work/corpus" "$work/findings"
  status=0
  # The growing corpus first (new inputs go there), the committed seeds second.
  "$build/fuzz/fuzz_$harness" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$root/fuzz/corpus/$harness" >"$work/log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$work/log" | grep ' cov: ' | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corpus=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  findings=$(find "$work/findings" -type f | wc -l)
  printf '%-12s %10s %8s %8s %8s %s\n' "$harness" "${runs:-?}" "${cov:-?}" "${ft:-?}" "${corpus:-?}" "$findings"
  if [[ $status -ne 0 || $findings -ne 0 ]]; then
    found=1
    echo "  fuzz_$harness stopped with status $status; log: $work/log, inputs: $work/findings/" >&2
    grep -E 'ERROR|check failed|runtime error' "$work/log" | head -5 >&2 || true
  fi
done
exit $found
