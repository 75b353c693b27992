#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that building, running and testing need (or the
# packages named as arguments) and that this machine does not have yet. Runs as root, or
# through sudo.
#
#   install-deps.sh [PACKAGE...]
set -euo pipefail

packages=("$@")
[[ $# -gt 0 ]] || packages=(
  build-essential cmake make pkg-config
  clang libclang-rt-dev clang-tidy cppcheck
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  libxcb1-dev xvfb openbox xdotool wmctrl x11-utils imagemagick fonts-dejavu-core
  python3 time
  dbus at-spi2-core python3-pyatspi
  librsvg2-bin dpkg-dev file desktop-file-utils appstream mandoc lintian
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
