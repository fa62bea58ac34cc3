#!/usr/bin/env bash
# The runner's png command writes the display area at 1:1 (205 x 181); png
# and pbm report a file they cannot write as an error of the script line.
#
#   check-png.sh [--cli PATH]      (run in the folder with the data files)
set -uo pipefail

cli="./di1-cli"
[ "${1:-}" = "--cli" ] && cli="$2"
if [ ! -f ZEraza.da1 ] || [ ! -f ZEraza.da2 ]; then
  echo "png check skipped: no data files in $(pwd)"
  exit 77
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

if ! printf 'wait 1100\npng %s/d.png\n' "$tmp" | "$cli"; then
  echo "FAIL: png command failed"
  exit 1
fi
# PNG signature, then the IHDR chunk: width and height as 4-byte big-endian
# numbers at bytes 16 and 20.
signature="$(od -An -tx1 -N8 "$tmp/d.png" | tr -d ' \n')"
size="$(od -An -tu1 -j16 -N8 "$tmp/d.png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')"
if [ "$signature" != "89504e470d0a1a0a" ] || [ "$size" != "205 181" ]; then
  echo "FAIL: expected a 205 x 181 PNG, got signature $signature size $size"
  exit 1
fi

for format in png pbm; do
  out="$(printf '%s %s/no-such-folder/d.%s\n' "$format" "$tmp" "$format" | "$cli" 2>&1)"
  rc=$?
  if [ $rc -ne 2 ] || [ "$out" != "line 1: cannot write $tmp/no-such-folder/d.$format" ]; then
    echo "FAIL: $format to an unwritable file should fail line 1 with status 2, got $rc: $out"
    exit 1
  fi
done
echo "ok   png"
