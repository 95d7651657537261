#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined behaviour
# sanitizers, coverage over the game's libraries) and runs each for
# FUZZ_SECONDS (default 60), all at once, starting from its corpus in
# tests/fuzz/corpus/<target>/ with its dictionary. New inputs and any crash
# go under the build directory, never into the corpus. Prints the executions
# and the crashes of each target; exits 1 if any target crashed.
#   scripts/fuzz.sh [BUILD_DIR]        (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-8}
targets=(player_record data_asset ad_event)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="${FUZZ_CC:-clang-14}" -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++-14}" \
  -DRINGTOSS_SANITIZE=ON -DRINGTOSS_FUZZ=ON -DRINGTOSS_TESTS=OFF -DRINGTOSS_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do
  work="$build/fuzz-runs/$target"
  rm -rf "$work/artifacts"
  mkdir -p "$work/corpus" "$work/artifacts"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -dict="tests/fuzz/$target.dict" -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "tests/fuzz/corpus/$target" >"$work/log" 2>&1 &
done
wait || true

failed=0
echo "fuzz: ${seconds} s per target, libFuzzer with ASan and UBSan (logs and findings in $build/fuzz-runs/)"
for target in "${targets[@]}"; do
  work="$build/fuzz-runs/$target"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
  crashes=$(find "$work/artifacts" -type f | wc -l)
  printf '  %-14s %12s executions  %d crashes\n' "$target" "${runs:-?}" "$crashes"
  if [ "$crashes" -gt 0 ] || [ -z "$runs" ]; then
    failed=1
    find "$work/artifacts" -type f -printf '      %p\n'
    grep -m3 -E 'ERROR|runtime error' "$work/log" | sed 's/^/      /' || true
  fi
done
exit $failed
