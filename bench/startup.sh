#!/usr/bin/env bash
# Start-up of di1sim beside a bare Qt Widgets window: the time from launch
# to the first composed frame written by `--grab FILE` (as an uncompressed
# BMP, so that the figure is the start and the first paint, not PNG
# compression), and the peak memory, each the median of several runs taken in
# turn (di1sim, bare, bare at di1sim's size, ...), and the ratios di1sim /
# bare window.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 9)
#
# The bare window is built here by the same compiler from a few lines: a
# window with a label and a button, composed and grabbed to a BMP without
# being mapped (as di1sim --grab does), ended. It runs twice: at its own
# small size, and at the size of di1sim's window (read from di1sim's BMP). A window's backing store and its grab each take width x
# height x 4 bytes (3.4 MB each for di1sim at zoom 2), so the second ratio is
# the one that shows what di1sim itself adds. All run on one private Xvfb
# server (or on the offscreen platform when Xvfb is missing). Targets: time
# at most 1.6 x, peak memory at most 1.3 x.
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
runs="${2:-9}"
sim="$build/di1sim"
[ -x "$sim" ] || { echo "need $sim (cmake --build $build --target di1sim di1data)" >&2; exit 1; }

work="$(mktemp -d)"
cleanup() { [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

mkdir -p "$work/bare"
cat > "$work/bare/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(bare CXX)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(bare main.cpp)
target_link_libraries(bare PRIVATE Qt6::Widgets)
CMAKE
cat > "$work/bare/main.cpp" <<'CPP'
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  if (argc > 3) window.resize(QString(argv[2]).toInt(), QString(argv[3]).toInt());
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel("bare Qt Widgets window"));
  layout->addWidget(new QPushButton("OK"));
  // As di1sim --grab: the first frame composed without mapping a window.
  QCoreApplication::processEvents();
  window.grab().save(argv[1], "bmp");
  return 0;
}
CPP
cmake -S "$work/bare" -B "$work/bare/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/bare/build" >/dev/null

if command -v Xvfb >/dev/null; then
  display=":$((100 + RANDOM % 800))"
  Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  export DISPLAY="$display"
  unset QT_QPA_PLATFORM
else
  export QT_QPA_PLATFORM=offscreen
fi

# run PROGRAM [ARGS AFTER THE FILE]... -> one line "seconds kilobytes"
run() {
  local program=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/time" $program "$work/out.bmp" "$@" >/dev/null 2>&1
  cat "$work/time"
}
# The width and height of a BMP, from its header (little-endian, offset 18).
bmp_size() { od -An -tu1 -j18 -N8 "$1" | awk '{ h = $5 + $6 * 256 + $7 * 65536; print $1 + $2 * 256 + $3 * 65536, h }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run first for di1sim's window size, then the three in turn, so that a
# change in the machine's load falls on all of them alike.
(cd "$build" && run "$sim --grab") >/dev/null
read -r width height < <(bmp_size "$work/out.bmp")
: >"$work/sim"; : >"$work/bare.txt"; : >"$work/same.txt"
for ((i = 0; i < runs; ++i)); do
  (cd "$build" && run "$sim --grab") >>"$work/sim"
  run "$work/bare/build/bare" >>"$work/bare.txt"
  run "$work/bare/build/bare" "$width" "$height" >>"$work/same.txt"
done

sim_t=$(cut -d' ' -f1 "$work/sim" | median)
sim_m=$(cut -d' ' -f2 "$work/sim" | median)
bare_t=$(cut -d' ' -f1 "$work/bare.txt" | median)
bare_m=$(cut -d' ' -f2 "$work/bare.txt" | median)
same_t=$(cut -d' ' -f1 "$work/same.txt" | median)
same_m=$(cut -d' ' -f2 "$work/same.txt" | median)
printf '%-24s %10s %12s\n' program "median s" "peak KiB"
printf '%-24s %10s %12s\n' "di1sim (${width}x${height})" "$sim_t" "$sim_m" bare "$bare_t" "$bare_m" \
  "bare at ${width}x${height}" "$same_t" "$same_m"
awk -v a="$sim_t" -v b="$bare_t" -v c="$sim_m" -v d="$bare_m" -v e="$same_t" -v f="$same_m" 'BEGIN {
  printf "ratio time   %.2f, beside a bare window of the same size %.2f (target <= 1.6)\n", a / b, a / e
  printf "ratio memory %.2f, beside a bare window of the same size %.2f (target <= 1.3)\n", c / d, c / f
}'
