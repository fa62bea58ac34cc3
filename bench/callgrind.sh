#!/usr/bin/env bash
# Instructions per event, counted by callgrind, so that the figures compare
# across machines:
#
#   bench/callgrind.sh [BUILD_DIR] [CASE...]     (default: build, every case below)
#
# BUILD_DIR must hold di1-bench, di1-bench-relinked, di1-cli and the data
# files (cmake --build BUILD_DIR --target di1-bench di1-bench-relinked
# di1-cli di1data). Each case runs MANY events and FEW events after the
# first composed frame; the difference of the two instruction counts divided
# by MANY - FEW is the cost of one event without start-up. Prints one line
# per case, "CASE INSTRUCTIONS".
#
# Cases of the core (di1-bench --events CASE N, see bench/event_bench.cpp):
#   unchanged           the Variometer option again on the main page, empty route
#   unchanged_20_legs   the same with a route of 20 legs
#   task_page_20_legs   the same on the task page (15)
#   route_page_20_legs  the same on the route page (12); not in the default list
#   unchanged_demo_route  the same with the start's route; not in the default list
#   knob                one knob step on MacCready, up and down in turn
#   circling            a second of flight while circling (a heading tick)
#   page_change         the Menu key, main page and menu in turn
#   language_switch     English and German in turn, with the redraw after it
# and of the runner:
#   runner_line         one script line "wait 0" of di1-cli: reading,
#                       splitting and dispatching the line (and a wait of 0)
#   runner_startup      a whole run of di1-cli on an empty script: loading the
#                       data files, starting the instrument, ending (not per event)
#
# Every case is counted twice, in di1-bench and in di1-bench-relinked (the
# same program with every address moved; for the runner, with and without
# address randomisation). A figure the two disagree on by more than 1% is
# reported on standard error and the script fails: such a figure depends on
# where the program lies, not on what it does.
set -euo pipefail

build="${1:-build}"
shift || true
cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
  cases=(unchanged unchanged_20_legs task_page_20_legs knob circling page_change language_switch runner_line
         runner_startup)
fi
for f in di1-bench di1-bench-relinked di1-cli ZEraza.da1 ZEraza.da2; do
  [ -e "$build/$f" ] || {
    echo "need $f in $build (cmake --build $build --target di1-bench di1-bench-relinked di1-cli di1data)" >&2
    exit 1
  }
done
command -v valgrind >/dev/null || { echo "valgrind not found" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Instructions of one whole run of a command.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" >/dev/null 2>"$work/log" </dev/null || {
    cat "$work/log" >&2
    exit 1
  }
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/log"
}

# Instructions of one whole run of the runner on a script of N lines.
runner() {  # N [setarch]
  local i
  { echo "wait 1100"; for ((i = 0; i < $1; ++i)); do echo "wait 0"; done; } >"$work/script"
  (cd "$build" && ${2:+setarch "$(uname -m)" -R} valgrind --tool=callgrind --callgrind-out-file=/dev/null \
     ./di1-cli --data-dir . <"$work/script" >/dev/null 2>"$work/log") || {
    cat "$work/log" >&2
    exit 1
  }
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/log"
}

# Instructions of a whole run of the runner on an empty script: its start
# (loading the data files, starting the instrument) and its end.
runner_startup() {  # [setarch]
  (cd "$build" && ${1:+setarch "$(uname -m)" -R} valgrind --tool=callgrind --callgrind-out-file=/dev/null \
     ./di1-cli --data-dir . </dev/null >/dev/null 2>"$work/log") || {
    cat "$work/log" >&2
    exit 1
  }
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/log"
}

per_event() {  # CASE LAYOUT(0|1) -> instructions per event
  local c="$1" many=1010 few=10
  if [ "$c" = runner_startup ]; then
    runner_startup ${2/0/}
    return
  fi
  [ "$c" = language_switch ] && many=110
  if [ "$c" = runner_line ]; then
    local a b
    a=$(runner "$many" ${2/0/}) b=$(runner "$few" ${2/0/})
    echo $(((a - b) / (many - few)))
    return
  fi
  local bin=di1-bench
  [ "$2" = 1 ] && bin=di1-bench-relinked
  local a b
  a=$(instructions "$build/$bin" --events "$c" "$many")
  b=$(instructions "$build/$bin" --events "$c" "$few")
  echo $(((a - b) / (many - few)))
}

status=0
for c in "${cases[@]}"; do
  first=$(per_event "$c" 0)
  second=$(per_event "$c" 1)
  echo "$c $first"
  if ! awk -v a="$first" -v b="$second" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 0.01 * (a > b ? a : b)) }'; then
    echo "$c: $first in one layout, $second in another: the figure depends on addresses" >&2
    status=1
  else
    echo "$c: $first and $second in two layouts" >&2
  fi
done
exit $status
