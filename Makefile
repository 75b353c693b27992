# Front door: every target installs what is missing, configures and builds before it acts.
# `make run`, `make install` and `make package` build in BUILD_DIR; `make test` builds in a folder of
# its own with warnings as errors, so that going from one to the other rebuilds nothing.
BUILD_DIR      ?= build
LIBRARY_BUILD_DIR ?= build-library
TEST_BUILD_DIR ?= build-test
ASAN_BUILD_DIR ?= build-asan
TSAN_BUILD_DIR ?= build-tsan
BENCH_BUILD_DIR ?= build-bench
FUZZ_BUILD_DIR ?= build-fuzz
I686_BUILD_DIR ?= build-i686
WINDOWS_BUILD_DIR ?= build-windows
WINDOWS_TARGETS := x86_64 i686
JOBS           ?= 2
SECONDS        ?= 60
CMAKE_FLAGS    ?=
PREFIX         ?= /usr/local
# Warnings are errors only where we choose: in the test targets, and so in CI.
WERROR         ?= OFF
test test-parts test-normal test-asan test-tsan test-windows test-i686 windows-test-build i686-test-build test-build: WERROR = ON
# How many of make test's parts run at once: the builds keep the processors busy while the desktop
# tests, Wine and the emulator wait on windows and processes. Three, so that a build still runs
# while both the desktop tests and Wine's wait.
TEST_PARTS     ?= 3

export ASAN_OPTIONS  := detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS := halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS  := suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: all deps deps-build deps-library deps-test-build configure build run docs install install-library package abi-baseline \
        test test-parts test-normal test-asan test-tsan test-build test-lint windows windows-package linux-cli \
        windows-test-build test-windows i686-test-build test-i686 bench fuzz lint clean

# $(call configure_in,FOLDER): CMake's configure step for FOLDER, with Ninja, whose builds take less
# processor time than Makefiles'. A folder configured before keeps the generator it was made with.
configure_in = cmake -S . -B $(1) $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

all: build

# Everything building, testing and checking needs; deps-build only what building needs;
# deps-test-build what make test's own build needs, installed first so that it compiles while the
# rest installs.
deps: deps-test-build
	@bash scripts/install-deps.sh

deps-test-build:
	@bash scripts/install-deps.sh --test-build

deps-build:
	@bash scripts/install-deps.sh --build

deps-library:
	@bash scripts/install-deps.sh --library

# The reference manual is built where Doxygen is installed: the targets that make or install it
# install Doxygen before configuring, so that CMake finds it.
docs install package: WITH_DOXYGEN = yes
configure: deps-build
	@$(if $(WITH_DOXYGEN),bash scripts/install-deps.sh doxygen)
	$(call configure_in,$(BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

# The desktop program where there is a display; the command-line front end on the example
# where there is none. Only these two are built: no test, benchmark or fuzz target.
run: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target polinom polinom-cli
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/bin/polinom; \
	else \
	  echo "No display: running the command-line front end on the example instead."; \
	  $(BUILD_DIR)/bin/polinom-cli 1,2,3 4,5,6; \
	fi

# What the install lays out: the two programs and the files made for the desktop and the manual, and
# the library for other programs (the component, with the class library under it, and the Qt window
# system with the widget) with its reference manual.
INSTALLED_TARGETS := polinom polinom-cli polinom_icons polinom_compressed_files polinom_library polinom_qt_library \
  polinom_designer_plugin polinom-calculator docs

# The reference manual of the installed headers, with the guides of docs/ as its pages, in
# $(BUILD_DIR)/docs/html/ (open index.html). Doxygen fails on any warning.
docs: configure
	cmake --build $(BUILD_DIR) --target docs
	@echo "The reference manual: $(abspath $(BUILD_DIR))/docs/html/index.html"

# Under PREFIX (default /usr/local); DESTDIR, when set, is put before every path.
install: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target $(INSTALLED_TARGETS)
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The library alone, for other programs to build on: the component and its class library, their
# headers, the CMake package and polinom.pc, under PREFIX (and DESTDIR). A build folder of its own
# without Qt, programs, tests or benchmarks, so that nothing but a compiler, CMake and Ninja is
# needed; CMAKE_FLAGS=-DPOLINOM_WITH_QT=ON adds the Qt window system and the widget.
install-library: deps-library
	$(call configure_in,$(LIBRARY_BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINOM_PROGRAMS=OFF \
	  -DPOLINOM_WITH_QT=OFF -DPOLINOM_TESTS=OFF -DPOLINOM_BENCH=OFF -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(LIBRARY_BUILD_DIR) -j$(JOBS)
	cmake --install $(LIBRARY_BUILD_DIR) --prefix $(PREFIX)

# The Debian packages of those files, under /usr, in $(BUILD_DIR)/package/: polinom (the programs),
# libpolinom1 and libpolinom-qt1 (the shared libraries), libpolinom-dev and libpolinom-qt-dev (their
# development files) and polinom-designer-plugin.
package: configure
	@bash scripts/install-deps.sh dpkg-dev file
	cmake --build $(BUILD_DIR) -j$(JOBS) --target $(INSTALLED_TARGETS)
	cd $(BUILD_DIR) && cpack -G DEB -B $(abspath $(BUILD_DIR))/package

# The shared libraries' ABI baseline (packaging/library/abi/), written afresh from the test build:
# on purpose only, when the interface changes with the SONAME. polinom_library_abi checks it.
abi-baseline: deps
	$(TEST_CONFIGURE)
	cmake --build $(TEST_BUILD_DIR) -j$(JOBS) --target polinom_library polinom_qt_library
	bash scripts/abi-baseline.sh $(TEST_BUILD_DIR)

# Every suite, each in the build it needs, several parts at once: while one part's tests wait on
# windows, Wine or the emulator, another compiles. Each part's output is shown whole when it ends.
# The two parts whose tests mostly wait, the optimised build's (the desktop) and the Windows one,
# come first, so that their tests run while the other parts compile. On a new machine the optimised
# build starts once what it needs is installed, while the other packages install.
test: deps-test-build
	@echo "== make test started at $$(date +%T)"
	@$(MAKE) --no-print-directory -j$(TEST_PARTS) --output-sync=target test-parts

test-parts: test-normal test-windows test-asan test-i686 test-lint

# The optimised build: the programs, the desktop, the installed files and the packages, and
# polinom-cli as a process on huge inputs and hostile conditions. The tests that run our code
# in-process are left to the sanitizer build, which runs them once (POLINOM_IN_PROCESS_TESTS).
TEST_CONFIGURE = $(call configure_in,$(TEST_BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOLINOM_IN_PROCESS_TESTS=OFF -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS)
test-build: linux-cli
	$(TEST_CONFIGURE)
	cmake --build $(TEST_BUILD_DIR) -j$(JOBS)

test-normal: test-build deps
	cd $(TEST_BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	@echo "== $@ done at $$(date +%T)"

# The static checks, on the compile commands of the optimised build, once its generated files are
# made.
test-lint: test-build deps
	bash scripts/lint.sh $(TEST_BUILD_DIR)
	@echo "== $@ done at $$(date +%T)"

# Our code's own tests under the sanitizers: those that run it in-process (the unit, view, command
# line, Qt and fuzz corpus tests). The desktop, install, documentation and build checks, which test
# how the pieces meet rather than the memory they use, run once, in test-normal.
# Built with clang, whose sanitizers compile our tests in half the time GCC's take, and whose
# warnings are errors here as GCC's are in the other builds. Their debugging information is line
# tables only, all a sanitizer's report needs: a quarter less compiling than full information.
# Every target compiles its sources a few to an object (a unity build), reading the Qt and standard
# headers a few times instead of once per source; the build of test-normal compiles each source
# alone, so a source that lacks an include still fails there.
# Only what those tests run is built (a test whose program is missing here fails, saying so).
ASAN_TARGETS := polinom-cli polinom_unit_tests polinom_small_pages_tests polinom_view_tests polinom_cli_tests \
  polinom_cli_parts_tests polinom_qt_tests polinom_designer_plugin fuzz_parse_replay fuzz_parse_paths_replay \
  fuzz_recompute_replay fuzz_form_reader_replay
test-asan: deps
	CC=clang CXX=clang++ $(call configure_in,$(ASAN_BUILD_DIR)) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_UNITY_BUILD=ON \
	  -DPOLINOM_SANITIZE=ON -DPOLINOM_BENCH=OFF -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD_DIR) -j$(JOBS) --target $(ASAN_TARGETS)
	cd $(ASAN_BUILD_DIR) && ctest --output-on-failure -j$(JOBS) -LE 'nosanitize|e2e|install|docs|build'
	@echo "== $@ done at $$(date +%T)"

# The component and polinom-cli, whose work runs on two threads, checked for data races (the tests
# of the two-thread paths split their work whatever the processor). The Qt tests are left out.
TSAN_TARGETS := polinom-cli polinom_unit_tests polinom_cli_tests polinom_cli_parts_tests
test-tsan: deps
	$(call configure_in,$(TSAN_BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINOM_SANITIZE_THREAD=ON \
	  -DPOLINOM_WITH_QT=OFF -DPOLINOM_BENCH=OFF -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(TSAN_BUILD_DIR) -j$(JOBS) --target $(TSAN_TARGETS)
	cd $(TSAN_BUILD_DIR) && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j$(JOBS) -L 'unit|cli' -LE nosanitize

# A toolchain file counts only when its folder is first configured: given again, CMake reads nothing
# of it and warns that it was not used. $(call windows_toolchain,FOLDER,TARGET)
windows_toolchain = $(if $(wildcard $(1)/CMakeCache.txt),,-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/$(2)-w64-mingw32.cmake)

# Both programs for Windows, x86_64 and x86, statically linked: $(WINDOWS_BUILD_DIR)/TARGET/bin/.
windows:
	@bash scripts/install-deps.sh --windows
	@$(foreach target,$(WINDOWS_TARGETS), \
	  $(call configure_in,$(WINDOWS_BUILD_DIR)/$(target)) $(call windows_toolchain,$(WINDOWS_BUILD_DIR)/$(target),$(target)) \
	    -DCMAKE_BUILD_TYPE=Release -DPOLINOM_TESTS=OFF -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS) && \
	  cmake --build $(WINDOWS_BUILD_DIR)/$(target) -j$(JOBS) --target polinom polinom-cli && ) true

# A zip of the programs and a developer zip of the library for each target, and an installer for
# x86_64: $(WINDOWS_BUILD_DIR)/package/.
windows-package: windows
	@bash scripts/install-deps.sh nsis
	@for target in $(WINDOWS_TARGETS); do \
	  cmake --build $(WINDOWS_BUILD_DIR)/$$target -j$(JOBS) --target polinom_component polinom_win32 && \
	  (cd $(WINDOWS_BUILD_DIR)/$$target && cpack -B $(abspath $(WINDOWS_BUILD_DIR))/package) && \
	  cmake -DOUTPUT_DIR=$(abspath $(WINDOWS_BUILD_DIR))/package -P $(WINDOWS_BUILD_DIR)/$$target/polinom-development-zip.cmake || exit 1; \
	done
	rm -rf $(WINDOWS_BUILD_DIR)/package/_CPack_Packages
	ls -l $(WINDOWS_BUILD_DIR)/package

# The Linux polinom-cli that the Windows and the x86 programs are compared with: test-normal's, built
# (and configured, when test-normal has not run) before either compares with it.
linux-cli: deps-test-build
	@[ -f $(TEST_BUILD_DIR)/CMakeCache.txt ] || $(TEST_CONFIGURE)
	cmake --build $(TEST_BUILD_DIR) -j$(JOBS) --target polinom-cli

# Test builds of another system: lightly optimised, as they are for the tests and compile in half
# the time.
LIGHT_TEST_FLAGS := -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DPOLINOM_WERROR=$(WERROR)

# The Windows build with its tests, run under Wine. The x86 Windows programs are not built here,
# as nothing on this machine can run them (make windows builds them); test-i686 runs their 32-bit
# code instead. Built before the Linux polinom-cli that its tests compare with is needed.
windows-test-build: deps
	$(call configure_in,$(WINDOWS_BUILD_DIR)/x86_64-test) $(call windows_toolchain,$(WINDOWS_BUILD_DIR)/x86_64-test,x86_64) \
	  $(LIGHT_TEST_FLAGS) -DPOLINOM_LINUX_CLI=$(abspath $(TEST_BUILD_DIR))/bin/polinom-cli $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD_DIR)/x86_64-test -j$(JOBS)

test-windows: windows-test-build linux-cli
	bash scripts/wine.sh $(WINDOWS_BUILD_DIR)/wine-prefix \
	  bash -c 'cd $(WINDOWS_BUILD_DIR)/x86_64-test && ctest --output-on-failure -j$(JOBS)'
	@echo "== $@ done at $$(date +%T)"

# The component, the class library and polinom-cli built for 32-bit x86 Linux (static libraries and
# programs, no window system) and run under qemu-user: the nearest this machine comes to the x86 Windows program. Their
# tests, and polinom-cli against the Linux one. Only what runs is built: no benchmark, fuzz target
# or desktop program; a few sources to an object, as the other builds compile each of them alone.
I686_TARGETS := polinom-cli polinom_unit_tests polinom_small_pages_tests polinom_view_tests polinom_cli_tests \
  polinom_cli_parts_tests
i686-test-build: deps
	$(call configure_in,$(I686_BUILD_DIR)) \
	  $(if $(wildcard $(I686_BUILD_DIR)/CMakeCache.txt),,-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-linux-gnu.cmake) \
	  $(LIGHT_TEST_FLAGS) -DCMAKE_UNITY_BUILD=ON -DPOLINOM_WITH_QT=OFF -DPOLINOM_BENCH=OFF -DPOLINOM_SHARED=OFF \
	  -DPOLINOM_LINUX_CLI=$(abspath $(TEST_BUILD_DIR))/bin/polinom-cli $(CMAKE_FLAGS)
	cmake --build $(I686_BUILD_DIR) -j$(JOBS) --target $(I686_TARGETS)

test-i686: i686-test-build linux-cli
	cd $(I686_BUILD_DIR) && ctest --output-on-failure -j$(JOBS) -L 'unit|view|cli'
	@echo "== $@ done at $$(date +%T)"

bench: deps
	@# The tools polinom-cli is compared with.
	@bash scripts/install-deps.sh pari-gp python3-numpy python3
	$(call configure_in,$(BENCH_BUILD_DIR)) -DCMAKE_BUILD_TYPE=Release -DPOLINOM_TESTS=OFF -DPOLINOM_WITH_QT=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD_DIR) -j$(JOBS)
	bash bench/run-all.sh $(BENCH_BUILD_DIR)

fuzz: deps
	CC=clang CXX=clang++ $(call configure_in,$(FUZZ_BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINOM_FUZZ=ON \
	  -DPOLINOM_TESTS=OFF -DPOLINOM_BENCH=OFF -DPOLINOM_WITH_QT=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD_DIR) -j$(JOBS)
	bash fuzz/run-all.sh $(FUZZ_BUILD_DIR) $(SECONDS)

# The static checks read the compile commands that configuring writes, and need no build: they use
# make test's folder when it is configured, else configure BUILD_DIR (seconds) and build nothing.
LINT_BUILD_DIR = $(if $(wildcard $(TEST_BUILD_DIR)/compile_commands.json),$(TEST_BUILD_DIR),$(BUILD_DIR))
lint: deps
	@[ -f $(TEST_BUILD_DIR)/compile_commands.json ] || $(MAKE) --no-print-directory configure
	bash scripts/lint.sh $(LINT_BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(LIBRARY_BUILD_DIR) $(TEST_BUILD_DIR) $(WINDOWS_BUILD_DIR) $(I686_BUILD_DIR) $(ASAN_BUILD_DIR) $(TSAN_BUILD_DIR) $(BENCH_BUILD_DIR) $(FUZZ_BUILD_DIR)
