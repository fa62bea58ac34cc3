#!/usr/bin/env bash
# Sets up, builds and starts the desktop simulator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build && exec ./di1sim "$@"
