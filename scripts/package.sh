#!/usr/bin/env bash
# Builds the Debian package from the build in build/ (building what is
# missing first) and prints the path of the .deb it wrote into build/.
#
#   scripts/package.sh          set up, build, package
#   scripts/package.sh --check  also install the package into a scratch root
#                               and check it (scripts/check-package.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: scripts/package.sh [--check]" >&2; exit 2 ;;
esac

bash scripts/build.sh
cd build
# Only the package is rebuilt here; the files it is made of come from the build above.
rm -f di1sim_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
deb="$(ls "$PWD"/di1sim_*.deb)"
echo "$deb"
[ "$check" = 1 ] && bash ../scripts/check-package.sh "$deb"
exit 0
