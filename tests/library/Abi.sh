# Sourced by the ABI check and by scripts/abi-baseline.sh, so that both read the libraries alike.

# The shared libraries whose interface is kept, each baseline packaging/library/abi/NAME.abi.
abi_libraries=(libpolinom libpolinom-qt)
# The baseline holds no path of the build machine; only the types the installed headers declare
# are kept, what else the libraries hold is theirs to change.
abi_dump_options=(--no-corpus-path --no-comp-dir-path --drop-private-types)
# What the libraries export for each other only (see the file).
abi_suppressions=$(dirname "${BASH_SOURCE[0]}")/../../packaging/library/abi/internal.suppr

# abi_headers BUILD_DIR WORK: the installed headers, as `cmake --install` lays them out, in WORK/include.
abi_headers() {
    DESTDIR=$2/root cmake --install "$1" --prefix /usr --component Development >/dev/null
    DESTDIR=$2/root cmake --install "$1" --prefix /usr --component QtDevelopment >/dev/null
    mv "$2/root/usr/include" "$2/include"
}
