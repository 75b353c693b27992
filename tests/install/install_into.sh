#!/usr/bin/env bash
# Installs the build folder's files afresh into ROOT, as DESTDIR under the prefix /usr.
#
#   install_into.sh BUILD_DIR ROOT
set -euo pipefail
build_dir=$1 root=$2
rm -rf "$root"
DESTDIR=$root cmake --install "$build_dir" --prefix /usr
