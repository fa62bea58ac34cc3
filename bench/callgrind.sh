#!/usr/bin/env bash
# Instructions per event of the headless runner, counted by callgrind, so that
# the figures compare across machines:
#
#   bench/callgrind.sh [BUILD_DIR]     (default: build)
#
# BUILD_DIR must hold di1-cli and the data files (build the targets di1-cli
# and di1data). Each case runs a script of 1000 events and the same script
# of 10 events; the difference of the two instruction counts divided by 990
# is the cost of one event without start-up.
#
# Cases, all after the first composed frame:
#   unchanged   the Variometer option again on the main page (nothing changes)
#   knob        one knob step on MacCready, up and down in turn (one value)
#   page        the Menu key, main page and menu in turn (a page change each)
#   circling    a tick of the heading timer while circling (heading + 10)
set -euo pipefail

build="${1:-build}"
cli="$build/di1-cli"
if [ ! -x "$cli" ] || [ ! -f "$build/ZEraza.da1" ] || [ ! -f "$build/ZEraza.da2" ]; then
  echo "need di1-cli and the data files in $build (cmake --build $build --target di1-cli di1data)" >&2
  exit 1
fi
command -v valgrind >/dev/null || { echo "valgrind not found" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# script CASE N: the first composed frame, then N events of the case.
script() {
  echo "wait 1100"
  local i
  for ((i = 0; i < $2; ++i)); do
    case "$1" in
      unchanged) echo "option 3" ;;
      knob) if ((i % 2 == 0)); then echo "knob +1"; else echo "knob -1"; fi ;;
      page) echo "key M" ;;
      circling) echo "wait 1000" ;;
    esac
  done
}

# Instructions of one whole run of the runner on a script.
instructions() {
  (cd "$build" && valgrind --tool=callgrind --callgrind-out-file=/dev/null \
     ./di1-cli --data-dir . <"$1" >/dev/null 2>"$work/log") || {
    cat "$work/log" >&2
    exit 1
  }
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/log"
}

declare -A per_event
printf '%-10s %14s\n' case instr/event
for c in unchanged knob page circling; do
  script "$c" 1000 >"$work/many"
  script "$c" 10 >"$work/few"
  many=$(instructions "$work/many")
  few=$(instructions "$work/few")
  per_event[$c]=$(( (many - few) / 990 ))
  printf '%-10s %14d\n' "$c" "${per_event[$c]}"
done
awk -v u="${per_event[unchanged]}" -v p="${per_event[page]}" \
  'BEGIN { printf "unchanged / page change = %.3f\n", u / p }'
