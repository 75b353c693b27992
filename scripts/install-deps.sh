#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that this machine does not have yet: those that
# building, running and testing need; with --build, only those that building the two programs
# needs (a first `make run` spends no time on test tools); with --library, only those that building
# the library alone needs (`make install-library`); with --windows, only those that
# cross-building them for Windows needs; with --test-build, only those that configuring and
# building make test's own build folder needs (make test compiles there while the rest installs);
# or the packages named as arguments. Runs as root, or through sudo.
#
#   install-deps.sh [--build | --library | --windows | --test-build | PACKAGE...]
#
# The package lock: on a freshly booted machine the automatic updates hold it for minutes. The
# script waits for it, up to POLINOM_PACKAGE_LOCK_TIMEOUT seconds (default 600), saying what holds
# it, and stops with one sentence if it is still taken then. POLINOM_PACKAGE_LOCKS (paths apart by
# ":") and APT_GET (the command run as apt-get) let a test stand in for the real lock and apt-get.
set -euo pipefail

# CMake finds GoogleTest and Google Benchmark even when only the programs are built. Every build
# folder the Makefile configures uses Ninja.
build_packages=(
  build-essential cmake make ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev librsvg2-bin
  qt6-tools-dev libqt6opengl6-dev
)
# What configuring make test's build folder looks for beyond that: Doxygen for the reference
# manual, and Qt Designer for the test of the widget's plugin in it.
test_build_packages=(doxygen designer-qt6)
# The library alone: no Qt, no test framework.
library_packages=(build-essential cmake make ninja-build)
# The compilers of the POSIX thread model (std::thread needs it), not the meta packages, which
# pull in both models; GoogleTest's sources, built with them for the tests. The x86 compiler only
# for --windows: make test builds no x86 Windows program, as nothing here can run one.
windows_packages=(
  cmake make ninja-build g++-mingw-w64-x86-64-posix googletest librsvg2-bin icoutils
)
windows_x86_packages=(g++-mingw-w64-i686-posix)
test_packages=(
  clang libclang-rt-dev clang-tidy clang-format cppcheck
  xvfb openbox xdotool wmctrl x11-utils imagemagick fonts-dejavu-core
  qt6-wayland sway wtype jq grim wl-clipboard gdb
  python3 time
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher libglib2.0-bin dconf-gsettings-backend
  dpkg-dev file desktop-file-utils appstream mandoc man-db groff-base lintian abigail-tools
  wine64 wine nsis
  g++-i686-linux-gnu qemu-user-static
)

if [[ ${1:-} == --build ]]; then
  packages=("${build_packages[@]}")
elif [[ ${1:-} == --library ]]; then
  packages=("${library_packages[@]}")
elif [[ ${1:-} == --windows ]]; then
  packages=("${windows_packages[@]}" "${windows_x86_packages[@]}")
elif [[ ${1:-} == --test-build ]]; then
  packages=("${build_packages[@]}" "${test_build_packages[@]}")
elif [[ $# -gt 0 ]]; then
  packages=("$@")
else
  packages=("${build_packages[@]}" "${test_build_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

lock_timeout=${POLINOM_PACKAGE_LOCK_TIMEOUT:-600}
IFS=: read -r -a locks <<<"${POLINOM_PACKAGE_LOCKS:-/var/lib/dpkg/lock-frontend:/var/lib/dpkg/lock:/var/lib/apt/lists/lock}"
read -r -a apt_get <<<"${APT_GET:-apt-get}"

# "COMMAND (process PID) holds PATH" for the first of the locks that a process holds, or nothing.
# apt and dpkg take them with fcntl(), which only lslocks (util-linux, on every Debian) can see.
lock_holder() {
  local path command pid lock
  while read -r path command pid; do
    for lock in "${locks[@]}"; do
      [[ $path == "$lock" ]] && { echo "$command (process $pid) holds $path"; return; }
    done
  done < <(lslocks --noheadings --raw --output PATH,COMMAND,PID 2>/dev/null)
  return 0
}

wait_for_package_lock() {
  local holder waited=0
  holder=$(lock_holder)
  [[ -z $holder ]] && return 0
  echo "Waiting up to $lock_timeout s for the package lock: $holder (on a new machine, most likely the automatic updates)."
  while [[ -n $holder && $waited -lt $lock_timeout ]]; do
    sleep 1
    waited=$((waited + 1))
    holder=$(lock_holder)
  done
  if [[ -n $holder ]]; then
    echo "install-deps.sh: the package lock is still taken after $lock_timeout s ($holder); run this again when it has finished." >&2
    exit 1
  fi
}

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
wait_for_package_lock
# Should the lock be taken again between the look and apt-get, apt-get waits for it as long.
apt_options=(-o "DPkg::Lock::Timeout=$lock_timeout")
"${sudo[@]}" "${apt_get[@]}" "${apt_options[@]}" update -qq
# dpkg writes the packages' files without waiting for each to reach the disk, as a fresh machine
# installs hundreds of them: one that loses power while installing would need them installed again.
"${sudo[@]}" "${apt_get[@]}" "${apt_options[@]}" -o "DPkg::Options::=--force-unsafe-io" \
  install -y -qq --no-install-recommends "${missing[@]}"
