#!/usr/bin/env bash
# Builds the Debian package from the build in build/ and prints the path of
# the .deb it wrote there.
#
#   scripts/package.sh [--check] [--no-build]
#     --check     also unpack the package into a scratch root and check it
#                 (scripts/check-package.sh)
#     --no-build  package build/ as it is (the caller has just built it)
set -euo pipefail
cd "$(dirname "$0")/.."
check=0 build=1
for arg in "$@"; do
  case "$arg" in
    --check) check=1 ;;
    --no-build) build=0 ;;
    *) echo "usage: scripts/package.sh [--check] [--no-build]" >&2; exit 2 ;;
  esac
done

[ "$build" = 1 ] && bash scripts/build.sh
cd build
rm -f di1sim_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
deb="$(ls "$PWD"/di1sim_*.deb)"
echo "$deb"
[ "$check" = 1 ] && bash ../scripts/check-package.sh "$deb"
exit 0
