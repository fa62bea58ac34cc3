#!/usr/bin/env bash
# Pictures of every page: one PNG per page and variant in German and English
# (docs/pages/de, docs/pages/en) and one contact sheet per language
# (docs/pages/contact-sheet-de.png, -en.png), a grid labelled with the page
# number (page.variant: 3.12 is page 3 showing setting 12, -1.N a menu
# screen). Each picture comes from a fresh start of the headless runner, so
# one picture never depends on another.
#
#   scripts/contact-sheet.sh [--build DIR] [--out DIR] [--check]
#
# --build names the build folder with di1-cli, di1-contact-sheet and the data
# files (default: build). --out writes somewhere else than docs/pages.
# --check makes everything in a scratch folder and compares it, pixel for
# pixel, with docs/pages (exit 1 on a difference, 77 without data files).
# After a change of pages or help texts: run it without options and commit
# docs/pages with the change.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
out="$root/docs/pages"
check=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) shift; build="$(cd "$1" && pwd)" ;;
    --out) shift; out="$1" ;;
    --check) check=1 ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done

cli="$build/di1-cli"
sheet="$build/di1-contact-sheet"
if [ ! -f "$build/ZEraza.da1" ] || [ ! -f "$build/ZEraza.da2" ]; then
  echo "contact sheets skipped: no data files in $build"
  exit 77
fi
for tool in "$cli" "$sheet"; do
  [ -x "$tool" ] || { echo "not built: $tool" >&2; exit 1; }
done

# One picture per line: label, file name, then the runner commands that lead
# there after the start (';' between commands). The menu opens with the
# cursor on line 1; "down N" presses DN N times (from line 10 it goes on to
# the next screen's line 1). "page N" goes from page 4
# (menu line 2) to page N with the knob on the page number; "again" shows
# the page afresh after a "set" (a step to the neighbour page and back);
# "redraw" does it without leaving the page (a cursor step there and back),
# for values such as index1w that a page change clears.
shots() {
  echo "0       00      :"
  echo "0.1     00-1    option 6;wait 2100"
  echo "-1.0    m1-0    key M"
  echo "-1.1    m1-1    key M;down 10"
  echo "-1.2    m1-2    key M;down 4;key E"
  echo "-1.3    m1-3    key M;down 9;key E"
  echo "-1.4    m1-4    key M;down 9;key E;down 10"
  echo "-1.5    m1-5    key M;down 10;down 9;key E"
  for page in $(seq 1 23); do
    local nn
    nn=$(printf '%02d' "$page")
    case $page in
      3) for s in $(seq 1 20); do echo "3.$s     03-$(printf '%02d' "$s")   page 3;set setpnrw $s;again"; done ;;
      11) for f in 0 1 2 3; do echo "11.$f    11-$f    page 11;set funktestw $f;again"; done ;;
      12) for p in 0 1 2 3 4; do echo "12.$p    12-$p    page 12;set index1w $p;redraw"; done ;;
      13) for m in 0 1 2 3 4 5 6; do echo "13.$m    13-$m    page 13;set wpeditw $m;again"; done ;;
      14) for g in 0 1; do echo "14.$g    14-$g    page 14;set gotomodset $g;again"; done ;;
      *) echo "$page      $nn      page $page" ;;
    esac
  done
}

# The runner script of one picture.
script_for() {
  local lang="$1" commands="$2" file="$3"
  echo "lang $lang"
  echo "wait 1100"
  local list c
  IFS=';' read -ra list <<<"$commands"
  for c in "${list[@]}"; do
    case "$c" in
      :) ;;
      "down "*) for _ in $(seq 1 "${c#down }"); do echo "key DN"; done ;;
      "page "*)
        local n="${c#page }" i
        printf 'key M\nkey DN\nkey E\n'
        if [ "$n" -gt 4 ]; then for i in $(seq 5 "$n"); do echo "knob +1"; done; fi
        if [ "$n" -lt 4 ]; then for i in $(seq "$n" 3); do echo "knob -1"; done; fi
        ;;
      again) printf 'knob -1\nknob +1\n' ;;
      redraw) printf 'key DN\nkey UP\n' ;;
      *) echo "$c" ;;
    esac
  done
  echo "png $file"
}

target="$out"
scratch=""
if [ $check -eq 1 ]; then
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  target="$scratch"
fi

for lang in de en; do
  mkdir -p "$target/$lang"
  rm -f "$target/$lang"/*.png
  tiles=()
  while read -r label name commands; do
    file="$target/$lang/$name.png"
    script_for "$lang" "$commands" "$file" | "$cli" --data-dir "$build" >/dev/null
    tiles+=("$label=$file")
  done < <(shots)
  "$sheet" --columns 8 --out "$target/contact-sheet-$lang.png" "${tiles[@]}"
done

if [ $check -eq 0 ]; then
  echo "pictures and contact sheets in $out"
  exit 0
fi

# Compare: the same files, and each with the same pixels.
status=0
made="$(cd "$scratch" && find . -name '*.png' | sort)"
kept="$(cd "$out" && find . -name '*.png' | sort)"
if [ "$made" != "$kept" ]; then
  echo "the pictures in $out are not the ones the script makes:"
  diff <(echo "$kept") <(echo "$made") || true
  status=1
fi
while read -r f; do
  [ -f "$out/$f" ] || continue
  if ! "$sheet" --same "$out/$f" "$scratch/$f"; then
    echo "differs: docs/pages/${f#./}"
    status=1
  fi
done <<<"$made"
if [ $status -ne 0 ]; then
  echo "run scripts/contact-sheet.sh and commit docs/pages"
fi
exit $status
