#!/usr/bin/env bash
# Sets up, builds, checks the C++ formatting (scripts/check-format.sh) and
# runs every test (unit, golden screens, desktop), then
# builds the web edition and runs its tests (scripts/web.sh --test), then
# builds the Debian package from the same build and checks it. Then the
# core, runner and firmware tests again, built with Clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a soak
# (scripts/sanitize.sh); --no-sanitize leaves that out.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=1
for arg in "$@"; do
  case "$arg" in
    --no-sanitize) sanitize=0 ;;
    *) echo "usage: scripts/test.sh [--no-sanitize]" >&2; exit 2 ;;
  esac
done
bash scripts/build.sh
bash scripts/check-format.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${JOBS:-2}")
start=$SECONDS
bash scripts/web.sh --test
echo "web edition built and tested in $((SECONDS - start)) s"
start=$SECONDS
bash scripts/package.sh --no-build --check
echo "package built and checked in $((SECONDS - start)) s"
if [ $sanitize -eq 1 ]; then
  start=$SECONDS
  bash scripts/sanitize.sh
  echo "sanitizer build, tests and soak in $((SECONDS - start)) s"
fi
