#!/usr/bin/env bash
# Golden screens: every NAME.cli in this folder is a script for the headless
# runner; its output (each command echoed as "> command", then standard
# output and error, plus "exit N" when the runner fails) must equal NAME.out.
# Pixel goldens: every image a script writes into its working folder (the
# runner's "pbm FILE" with a plain file name) must equal the file of that
# name in this folder, pixel for pixel.
#
#   run-golden.sh [--record] [--cli PATH] [NAME...]
#
# Runs in the current folder, which must hold the data files (the build
# folder); each script runs in a scratch folder of its own. --record writes
# NAME.out and the images from the current output instead of comparing: use
# it after an intended change and review the diff.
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
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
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
cli="$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")"
data="$(pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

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
  work="$scratch/$name"
  mkdir -p "$work"
  actual="$(cd "$work" && "$cli" --data-dir "$data" --echo "$script" 2>&1; rc=$?; [ $rc -ne 0 ] && echo "exit $rc")"
  images=()
  for f in "$work"/*.pbm; do
    [ -e "$f" ] && images+=("$(basename "$f")")
  done
  if [ $record -eq 1 ]; then
    printf '%s\n' "$actual" > "$expected"
    for image in "${images[@]}"; do cp "$work/$image" "$here/$image"; done
    echo "recorded $name${images[*]:+ ${images[*]}}"
  elif [ ! -f "$expected" ]; then
    echo "FAIL $name: no $name.out (run with --record)"
    failed=1
  elif ! diff -u --label "$name.out (expected)" --label "$name (actual)" "$expected" <(printf '%s\n' "$actual"); then
    echo "FAIL $name"
    failed=1
  else
    bad=0
    for image in "${images[@]}"; do
      if [ ! -f "$here/$image" ]; then
        echo "FAIL $name: no $image (run with --record)"
        bad=1
      elif ! cmp -s "$here/$image" "$work/$image"; then
        diff -u --label "$image (expected)" --label "$image (actual)" "$here/$image" "$work/$image" | head -40
        echo "FAIL $name: $image differs (rows that differ are shown above)"
        bad=1
      fi
    done
    [ $bad -eq 0 ] && echo "ok   $name${images[*]:+ ${images[*]}}" || failed=1
  fi
done
exit $failed
