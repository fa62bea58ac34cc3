#!/usr/bin/env bash
# Golden screens: every NAME.cli in this folder is a script for the headless
# runner; its output (each command echoed as "> command", then standard
# output and error, plus "exit N" when the runner fails) must equal NAME.out.
#
#   run-golden.sh [--record] [--cli PATH] [NAME...]
#
# Runs in the current folder, which must hold the data files (the build
# folder). --record writes NAME.out from the current output instead of
# comparing: use it after an intended change and review the diff.
# Exit status: 0 all equal, 1 a mismatch, 77 no data files (skipped).
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
cli="./di1-cli"
record=0
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --record) record=1 ;;
    --cli) shift; cli="$1" ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) names+=("$1") ;;
  esac
  shift
done

if [ ! -f ZEraza.da1 ] || [ ! -f ZEraza.da2 ]; then
  echo "golden screens skipped: no data files in $(pwd)"
  exit 77
fi
if [ ! -x "$cli" ]; then
  echo "runner not found: $cli" >&2
  exit 1
fi

if [ ${#names[@]} -eq 0 ]; then
  for f in "$here"/*.cli; do
    [ -e "$f" ] && names+=("$(basename "$f" .cli)")
  done
fi

failed=0
for name in "${names[@]}"; do
  script="$here/$name.cli"
  expected="$here/$name.out"
  if [ ! -f "$script" ]; then
    echo "no such case: $name" >&2
    failed=1
    continue
  fi
  actual="$("$cli" --echo "$script" 2>&1; rc=$?; [ $rc -ne 0 ] && echo "exit $rc")"
  if [ $record -eq 1 ]; then
    printf '%s\n' "$actual" > "$expected"
    echo "recorded $name"
  elif [ ! -f "$expected" ]; then
    echo "FAIL $name: no $name.out (run with --record)"
    failed=1
  elif ! diff -u --label "$name.out (expected)" --label "$name (actual)" "$expected" <(printf '%s\n' "$actual"); then
    echo "FAIL $name"
    failed=1
  else
    echo "ok   $name"
  fi
done
exit $failed
