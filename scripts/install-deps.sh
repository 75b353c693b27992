#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that this machine does not have yet: those that
# building, running and testing need; with --build, only those that building the two programs
# needs (a first `make run` spends no time on test tools); with --windows, only those that
# cross-building them for Windows needs; or the packages named as arguments. Runs as root, or
# through sudo.
#
#   install-deps.sh [--build | --windows | PACKAGE...]
set -euo pipefail

# CMake finds GoogleTest and Google Benchmark even when only the programs are built.
build_packages=(
  build-essential cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev librsvg2-bin
)
# The compilers of the POSIX thread model (std::thread needs it), not the meta packages, which
# pull in both models; GoogleTest's sources, built with them for the tests.
windows_packages=(
  cmake make g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest librsvg2-bin icoutils
)
test_packages=(
  clang libclang-rt-dev clang-tidy clang-format cppcheck
  xvfb openbox xdotool wmctrl x11-utils imagemagick fonts-dejavu-core
  python3 time
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher libglib2.0-bin dconf-gsettings-backend
  dpkg-dev file desktop-file-utils appstream mandoc lintian
  wine64 wine nsis
)

if [[ ${1:-} == --build ]]; then
  packages=("${build_packages[@]}")
elif [[ ${1:-} == --windows ]]; then
  packages=("${windows_packages[@]}")
elif [[ $# -gt 0 ]]; then
  packages=("$@")
else
  packages=("${build_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}")
fi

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
