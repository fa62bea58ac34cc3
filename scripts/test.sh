#!/usr/bin/env bash
# Sets up, builds and runs every test (unit, golden screens, desktop), then
# builds the Debian package from the same build and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${JOBS:-2}")
start=$SECONDS
bash scripts/package.sh --no-build --check
echo "package built and checked in $((SECONDS - start)) s"
