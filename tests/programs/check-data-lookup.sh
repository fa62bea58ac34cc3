#!/usr/bin/env bash
# Where di1-cli finds its data files, started from an empty folder:
#   - with none anywhere it names the missing file and exits 1;
#   - --data-dir DIR reads them from DIR;
#   - a copy of the program in PREFIX/bin finds them in the installed data
#     folder beside it, even after PREFIX was moved;
#   - data files in the working directory win over the installed ones.
#
#   check-data-lookup.sh DI1_CLI DATA_DIR INSTALLED_DATA_DIR_RELATIVE_TO_BIN
set -euo pipefail
cli="$1" data="$(cd "$2" && pwd)" rel="$3"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/empty"
cd "$tmp/empty"
script=$'wait 1100\nscreen\n'
fail() { echo "FAIL: $*" >&2; exit 1; }

status=0
out="$(printf '%s' "$script" | "$cli" 2>&1)" || status=$?
[ "$status" = 1 ] || fail "no data files: exit $status, expected 1"
[ "$out" = "ZEraza.da1 missing!" ] || fail "no data files: '$out'"

expected="$(printf '%s' "$script" | "$cli" --data-dir "$data")"
[ "$(printf '%s' "$expected" | grep -c .)" -ge 1 ] || fail "--data-dir: no screen"

mkdir -p "$tmp/prefix/bin" "$tmp/prefix/bin/$rel"
cp "$cli" "$tmp/prefix/bin/di1-cli"
cp "$data/ZEraza.da1" "$data/ZEraza.da2" "$tmp/prefix/bin/$rel/"
mv "$tmp/prefix" "$tmp/moved"
got="$(printf '%s' "$script" | "$tmp/moved/bin/di1-cli")" || fail "installed copy: exit $?"
[ "$got" = "$expected" ] || fail "installed copy printed another screen"

# Broken copies in the installed folder show that the working directory's win.
printf 'x' >"$tmp/moved/bin/$rel/ZEraza.da1"
cp "$data/ZEraza.da1" "$data/ZEraza.da2" .
got="$(printf '%s' "$script" | "$tmp/moved/bin/di1-cli")" || fail "working directory: exit $?"
[ "$got" = "$expected" ] || fail "working directory's files were not used"
echo "data files found as expected"
