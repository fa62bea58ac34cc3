#!/usr/bin/env bash
# Installs the Debian packages the project needs, if any is missing.
# As root it installs them itself; otherwise it uses sudo when present.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libpng-dev libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth clang clang-format ccache
          qt6-translations-l10n  # Qt's own dialogs and key names in the panel's language
          dpkg-dev file desktop-file-utils appstream  # the Debian package and its checks
          emscripten chromium)                        # the web edition and its browser test

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# node and npm may come from elsewhere than Debian (they must not be replaced).
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Please install these Debian packages: ${missing[*]}" >&2
  exit 1
fi
