#!/usr/bin/env bash
# Builds the web edition into build-web/ with Debian's Emscripten: the page
# in build-web/site/ (a static folder) and the WebAssembly runner
# build-web/di1-cli. The data files come from the native build in build/,
# which this script brings up to date first.
#
#   scripts/web.sh              build
#   scripts/web.sh --serve [P]  build, then serve build-web/site on
#                               http://127.0.0.1:P/ (default 8080)
#   scripts/web.sh --test       build, then run the web edition's tests (the
#                               runner against the goldens and the native
#                               runner, the page in Chromium)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
test=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1; if [[ "${2:-}" =~ ^[0-9]+$ ]]; then port="$2"; shift; fi ;;
    --test) test=1 ;;
    *) echo "usage: scripts/web.sh [--serve [PORT] | --test]" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/setup-deps.sh
# The data files, made natively by the firmware targets.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
targets=(di1data)
[ $test -eq 1 ] && targets+=(di1-cli)  # the runner the WebAssembly one is compared with
cmake --build build -j"${JOBS:-2}" --target "${targets[@]}"

# Debian's Emscripten 3.1.6 finds its node modules (acorn) only here, and
# with node 20 its programs must run without the experimental fetch.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
node="$(command -v node)"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$node;--no-experimental-fetch" \
  -DDI1_DATA_DIR="$PWD/build" >/dev/null
cmake --build build-web -j"${JOBS:-2}"

if [ $test -eq 1 ]; then
  # Exactly the test tools of the lock file; puppeteer-core drives the
  # system's Chromium, so no browser is downloaded.
  if [ ! -d web/tests/node_modules ] || [ web/tests/package-lock.json -nt web/tests/node_modules ]; then
    (cd web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
  fi
  ctest --test-dir build-web --output-on-failure -j"${JOBS:-2}"
fi

if [ $serve -eq 1 ]; then
  echo "The simulator: http://127.0.0.1:$port/  (Ctrl+C ends the server)"
  cd build-web/site
  exec python3 -m http.server --bind 127.0.0.1 "$port"
fi
