# Sourced by the tests of the installed library.

# build_example SOURCE BUILD_DIR CMAKE_ARGUMENT...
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

# check_example HOW PROGRAM: the example, built as HOW says, links the shared library (libpolinom.so.1),
# adds 1,2,3 and 4,5,6 as polinom-cli does and ends with status 0; says so, or fails and shows what
# it printed.
check_example() {
    local how=$1 program=$2 actual expected
    if ! readelf -d "$program" | grep 'NEEDED.*\[libpolinom\.so\.1\]' >/dev/null; then
        echo "FAIL: the example built with $how does not link libpolinom.so.1:"
        readelf -d "$program" | grep NEEDED
        return 1
    fi
    expected=$(printf '%s\n' 'Полином 1: 1+2*(x^1)+3*(x^2)' '' 'Полином 2: 4+5*(x^1)+6*(x^2)' '' \
        'Результат:  5+7*(x^1)+9*(x^2)' '' 'status 0')
    actual=$("$program" 1,2,3 4,5,6; echo "status $?")
    if [[ $actual != "$expected" ]]; then
        echo "FAIL: the example built with $how printed:"
        echo "$actual"
        return 1
    fi
    echo "ok: the example built with $how"
}

# check_pkg_config_example HOW SOURCE OUTPUT [VARIABLE=VALUE...]: SOURCE built into OUTPUT with
# nothing but pkg-config's flags for polinom, pkg-config run with the VARIABLEs that say where the
# package is, and checked as check_example checks it, run as a program is where the library is not
# in the loader's own folders: with LD_LIBRARY_PATH.
check_pkg_config_example() {
    local how=$1 source=$2 output=$3 flags libdir
    shift 3
    if ! flags=$(env "$@" pkg-config --cflags --libs polinom); then
        echo "FAIL: pkg-config does not find polinom ($*)"
        return 1
    fi
    # shellcheck disable=SC2086 # the flags are words
    if ! c++ -std=c++20 -o "$output" "$source" $flags; then
        echo "FAIL: the example ($source) did not build with pkg-config's flags"
        return 1
    fi
    libdir=$(env "$@" pkg-config --variable=libdir polinom)
    LD_LIBRARY_PATH=$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} check_example "$how" "$output"
}

# qt_trap FOLDER: makes FOLDER a prefix whose Qt 6 package stops CMake with "Qt 6 was looked for".
# Put first in CMAKE_PREFIX_PATH, it is found before any real Qt: a configure that does not ask for
# a Qt component must never meet it.
qt_trap() {
    mkdir -p "$1/lib/cmake/Qt6"
    echo 'message(FATAL_ERROR "Qt 6 was looked for")' >"$1/lib/cmake/Qt6/Qt6Config.cmake"
}
