#!/usr/bin/env bash
# Checks a built Debian package without installing it on this machine:
# unpacks it into a scratch root, validates its desktop entry and AppStream
# metadata, and runs the unpacked di1-cli from an empty folder, which must
# find the packaged data files and print the start screen.
#
#   scripts/check-package.sh PATH/TO/di1sim_VERSION_ARCH.deb
set -euo pipefail
deb="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
fail() { echo "package check failed: $*" >&2; exit 1; }

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/pkg"

# The control file: the library dependencies dpkg-shlibdeps found, section.
control="$(dpkg-deb -f "$deb")"
grep -q '^Section: education$' <<<"$control" || fail "section"
grep -q '^Depends:.*libqt6widgets6' <<<"$control" || fail "no Qt dependency in: $(grep ^Depends <<<"$control")"

usr="$root/pkg/usr"
for f in bin/di1sim bin/di1-cli bin/di1-romasm share/di1sim/ZEraza.da1 share/di1sim/ZEraza.da2 \
         share/doc/di1sim/README.md share/doc/di1sim/copyright \
         share/man/man1/di1sim.1.gz share/man/man1/di1-cli.1.gz share/man/man1/di1-romasm.1.gz \
         share/icons/hicolor/scalable/apps/org.di1sim.DI1Simulator.svg \
         share/icons/hicolor/48x48/apps/org.di1sim.DI1Simulator.png; do
  [ -f "$usr/$f" ] || fail "missing /usr/$f"
done

desktop-file-validate "$usr/share/applications/org.di1sim.DI1Simulator.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/org.di1sim.DI1Simulator.metainfo.xml" >/dev/null ||
  fail "AppStream metadata"

mkdir "$root/empty"
screen="$(cd "$root/empty" && printf 'wait 1100\nscreen\n' | "$usr/bin/di1-cli")" || fail "di1-cli exit $?"
[ "$(grep -c . <<<"$screen")" -eq 12 ] || fail "di1-cli printed no start screen: $screen"
for program in di1-cli di1sim; do
  "$usr/bin/$program" --version | grep -q "^$program " || fail "$program --version"
done
echo "package checked: $(basename "$deb")"
echo "$screen"
