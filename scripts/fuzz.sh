#!/usr/bin/env bash
# Builds the libFuzzer harnesses with Clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, errors fatal) into build-fuzz/ and runs each
# one after the other, starting from seeds made from the demonstration
# firmware. Prints executions and findings per harness; exits 1 when a
# harness found something (the input lands in build-fuzz/fuzz/findings/).
#
#   scripts/fuzz.sh [SECONDS] [HARNESS...]     each harness for SECONDS (default 60)
#   scripts/fuzz.sh --runs N [HARNESS...]      each harness for N executions
#
# Harnesses: data_files page_script help_text page_source help_source
# converter runner. The corpus grows in build-fuzz/fuzz/corpus/ from run
# to run. See docs/robustness.md.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

limit=(-max_total_time=60)
if [[ "${1:-}" == "--runs" ]]; then
  limit=(-runs="$2"); shift 2
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  limit=(-max_total_time="$1"); shift
fi
all=(data_files page_script help_text page_source help_source converter runner)
harnesses=("${@:-${all[@]}}")

cxx=${FUZZ_CXX:-$(command -v clang++ || true)}
if [[ -z "$cxx" ]]; then
  echo "fuzz.sh: clang++ not found (Debian: apt-get install clang libclang-rt-dev)" >&2
  exit 2
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DDI1_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"${JOBS:-2}" --target fuzzers

work=$root/build-fuzz/fuzz
rm -rf "$work/seeds"
"$root/build-fuzz/di1-fuzz-seeds" "$root" "$root/build-fuzz" "$work/seeds" >/dev/null

found=0
summary=$(printf '%-12s %12s %10s %9s\n' harness executions exec/s findings)
for h in "${harnesses[@]}"; do
  mkdir -p "$work/corpus/$h" "$work/findings/$h" "$work/logs"
  log=$work/logs/$h.log
  echo "== fuzz_$h (${limit[*]})"
  touch "$work/logs/$h.start"
  set +e
  (cd "$work" && ASAN_OPTIONS=detect_leaks=1 "$root/build-fuzz/fuzz_$h" "${limit[@]}" \
    -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/findings/$h/" \
    "$work/corpus/$h" "$work/seeds/$h") >"$log" 2>&1
  status=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  findings=$(find "$work/findings/$h" -type f -newer "$work/logs/$h.start" | wc -l)
  if [[ $status -ne 0 && $findings -eq 0 ]]; then findings=1; fi  # a crash before any input was saved
  if [[ $findings -gt 0 ]]; then
    found=1
    grep -m5 -E 'ERROR|FINDING|runtime error|SUMMARY' "$log" || true
    echo "   log: $log, inputs: $work/findings/$h/"
  fi
  summary+=$(printf '\n%-12s %12s %10s %9s' "$h" "${runs:-?}" "${rate:-?}" "$findings")
done
echo
echo "$summary"
exit $found
