#!/usr/bin/env bash
# Instructions per desktop repaint and per desktop event, counted by callgrind:
#
#   bench/desktop_repaint_callgrind.sh [BUILD_DIR] [--zoom N]     (default: build, zoom 1)
#
# BUILD_DIR must hold di1-desktop-bench and the data files (cmake --build
# BUILD_DIR --target di1-desktop-bench di1data). Each case runs MANY and FEW
# repaints or events; the difference divided by MANY - FEW is one of them
# without the program's start. Prints one line per case, "CASE INSTRUCTIONS":
#   full_repaint             the whole 205 x 181 area changed, converted and drawn
#   one_cell                 one character cell changed (a one-value change)
#   page_change_end_to_end   the Menu key in the whole program: the event, Qt's
#                            processing and the repaint, main page and menu in turn
#   help_cursor_move         a cursor button with the help window open (down and
#                            up in turn), end to end
# Each case is counted with and without address randomisation; a figure the
# two disagree on by more than 1% is reported on standard error and the
# script fails.
set -euo pipefail

build=build
zoom=1
while [ $# -gt 0 ]; do
  case "$1" in
    --zoom) zoom="$2"; shift 2 ;;
    *) build="$1"; shift ;;
  esac
done
bench="$build/di1-desktop-bench"
[ -x "$bench" ] || { echo "need $bench (cmake --build $build --target di1-desktop-bench di1data)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind not found" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

count() {  # CASE N LAYOUT(0|1) -> instructions
  local prefix=()
  [ "$3" = 1 ] && prefix=(setarch "$(uname -m)" -R)
  # Qt seeds its hash tables at random in each process; a fixed seed keeps
  # that chance out of the figures.
  (cd "$build" && QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 "${prefix[@]}" valgrind --tool=callgrind \
     --callgrind-out-file=/dev/null ./di1-desktop-bench --repaints "$1" "$2" --zoom "$zoom" \
     >/dev/null 2>"$work/log") || { cat "$work/log" >&2; exit 1; }
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/log"
}

per_event() {  # CASE LAYOUT
  local many=1010 few=10
  case "$1" in page|help) many=210 ;; esac
  local a b
  a=$(count "$1" "$many" "$2")
  b=$(count "$1" "$few" "$2")
  echo $(((a - b) / (many - few)))
}

status=0
for c in full:full_repaint cell:one_cell page:page_change_end_to_end help:help_cursor_move; do
  first=$(per_event "${c%%:*}" 0)
  second=$(per_event "${c%%:*}" 1)
  echo "${c#*:} $first"
  if awk -v a="$first" -v b="$second" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 0.01 * (a > b ? a : b)) }'; then
    echo "${c#*:}: $first and $second with and without address randomisation (zoom $zoom)" >&2
  else
    echo "${c#*:}: $first and $second with and without address randomisation: the figure depends on addresses" >&2
    status=1
  fi
done
exit $status
