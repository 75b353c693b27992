#!/usr/bin/env bash
# Installs, with apt-get, what `make bench` needs beyond the build: the tools it compares
# polinom-cli with (PARI/GP and numpy for Debian's python3) and GNU time for their peak memory.
# Installs only what this machine does not have yet. Runs as root, or through sudo.
set -euo pipefail

packages=(pari-gp python3-numpy python3 time)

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
