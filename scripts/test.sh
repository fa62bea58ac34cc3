#!/usr/bin/env bash
# Sets up, builds and runs every test (unit, golden screens, desktop).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${JOBS:-2}"
