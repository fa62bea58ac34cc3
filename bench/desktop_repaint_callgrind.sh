#!/usr/bin/env bash
# Instructions per desktop repaint of the display area, counted by callgrind:
#
#   bench/desktop_repaint_callgrind.sh [BUILD_DIR]     (default: build)
#
# BUILD_DIR must hold di1-desktop-bench (cmake --build BUILD_DIR --target
# di1-desktop-bench). Each case runs 1010 repaints and 10 repaints; the
# difference divided by 1000 is one repaint without the program's start.
#   full   the whole 205 x 181 area changed (target: at most 100,000)
#   cell   one character cell changed (a one-value change)
set -euo pipefail

build="${1:-build}"
bench="$build/di1-desktop-bench"
[ -x "$bench" ] || { echo "need $bench (cmake --build $build --target di1-desktop-bench)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind not found" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

count() {  # CASE N -> instructions
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$work/out" \
    "$bench" --repaints "$1" "$2" >/dev/null 2>"$work/log"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/log"
}

printf '%-6s %14s\n' case "instr/repaint"
for c in full cell; do
  small=$(count "$c" 10)
  large=$(count "$c" 1010)
  printf '%-6s %14d\n' "$c" $(((large - small) / 1000))
done
