# Sourced by the tests of the installed library.
#
#   build_example SOURCE BUILD_DIR CMAKE_ARGUMENT...
# Configures and builds the console example in BUILD_DIR from a copy of SOURCE, so that nothing
# beside the installed package can be found from the source tree; prints CMake's output when it
# fails. Give the package's place as -DCMAKE_PREFIX_PATH=... among the arguments.
build_example() {
    local source=$1 build=$2
    shift 2
    rm -rf "$build"
    mkdir -p "$build"
    cp -r "$source" "$build/source"
    if ! cmake -S "$build/source" -B "$build/build" "$@" >"$build/cmake.log" 2>&1 ||
        ! cmake --build "$build/build" >>"$build/cmake.log" 2>&1; then
        echo "FAIL: the example did not build against the package:"
        cat "$build/cmake.log"
        return 1
    fi
}
