#!/usr/bin/env bash
# Builds with Clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (every finding ends the program) into build-sanitize/, runs the tests
# there, then a soak of random panel events.
#
#   scripts/sanitize.sh [--all] [SOAK_EVENTS]      (default 100000 events)
#
# By default the core, the runner and the firmware tools with their tests
# (unit tests, golden screens, runner tests); --all builds and runs the
# whole suite, the Qt desktop and its tests (offscreen) too, which takes
# about twice as long.
#
# Uses ccache when it is installed. JOBS sets the parallel jobs (default 2),
# SOAK_SEED the soak's seed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh

all=0
if [ "${1:-}" = "--all" ]; then
  all=1
  shift
fi
events="${1:-100000}"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

start=$SECONDS
# Line tables only: reports keep their file:line, and the build stays quick.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" >/dev/null
if [ $all -eq 1 ]; then
  cmake --build build-sanitize -j"${JOBS:-2}"
else
  cmake --build build-sanitize -j"${JOBS:-2}" --target di1-tests di1-cli-tests di1-cli di1data
fi
echo "sanitizer build in $((SECONDS - start)) s"

export ASAN_OPTIONS="abort_on_error=0:halt_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
start=$SECONDS
if [ $all -eq 1 ]; then
  (cd build-sanitize && ctest --output-on-failure -j"${JOBS:-2}")
else
  # Everything but the desktop program, its tests, the package checks and
  # the contact sheets (their tool reads and writes PNG with Qt).
  (cd build-sanitize && ctest --output-on-failure -j"${JOBS:-2}" \
     -E '^(desktop_|tutorial_|di1sim_|metainfo_|cli_png$|contact_sheets$)')
fi
echo "sanitized tests in $((SECONDS - start)) s"

start=$SECONDS
(cd build-sanitize && ./di1-cli --soak "$events" --seed "${SOAK_SEED:-1}")
echo "sanitized soak in $((SECONDS - start)) s"
