#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 180), starting from its seed corpus in tests/fuzz/corpus
# (which holds every earlier finding as a regression case). Prints one line per target
# with its executions and findings; ends non-zero on any finding.
#   scripts/fuzz.sh [SECONDS]
# Findings are kept in build-fuzz/findings/TARGET/; new corpus entries in build-fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-180}
targets=(device_reply pedals_document scenario_file cli_arguments hidapi_reply session_recording language_choice)

bash scripts/install-fuzz-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREDBOX_FUZZ=ON -DTREDBOX_WERROR=ON \
  -DTREDBOX_GUI=OFF -DTREDBOX_TESTS=OFF -DTREDBOX_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings_total=0
for target in "${targets[@]}"; do
  work=build-fuzz/corpus/$target
  found=build-fuzz/findings/$target
  mkdir -p "$work" "$found"
  rm -f "$found"/*
  log=build-fuzz/fuzz-$target.log
  # New inputs go to the working corpus; the seeds are only read.
  status=0
  ./build-fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$found/" -timeout=25 -rss_limit_mb=2048 \
    "$work" "tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  # A run that ended badly without leaving an input still counts.
  if ((status != 0)) && [ -z "$(ls -A "$found")" ]; then cp "$log" "$found/abnormal-end.log"; fi
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  findings=$(find "$found" -type f | wc -l)
  findings_total=$((findings_total + findings))
  echo "fuzz_$target: ${executions:-0} executions in ${seconds} s, $findings findings"
  if ((findings)); then
    find "$found" -type f -exec echo "  finding: {}" \;
    grep -m 5 -E "ERROR|property failed|SUMMARY" "$log" | sed 's/^/  /'
  fi
done
if ((findings_total)); then
  echo "fuzzing found $findings_total problem(s); each input is in build-fuzz/findings" >&2
  exit 1
fi
