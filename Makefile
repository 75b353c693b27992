# Front door: every target installs what is missing, configures and builds before it acts.
# `make run`, `make install` and `make package` build in BUILD_DIR; `make test` builds in a folder of
# its own with warnings as errors, so that going from one to the other rebuilds nothing.
BUILD_DIR      ?= build
TEST_BUILD_DIR ?= build-test
ASAN_BUILD_DIR ?= build-asan
TSAN_BUILD_DIR ?= build-tsan
BENCH_BUILD_DIR ?= build-bench
FUZZ_BUILD_DIR ?= build-fuzz
JOBS           ?= 2
SECONDS        ?= 60
CMAKE_FLAGS    ?=
PREFIX         ?= /usr/local
# Warnings are errors only where we choose: in the test targets, and so in CI.
WERROR         ?= OFF
test test-normal test-asan test-tsan: WERROR = ON

export ASAN_OPTIONS  := detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS := halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS  := suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: all deps deps-build configure build run install package test test-normal test-asan test-tsan bench fuzz lint clean

all: build

# Everything building, testing and checking needs; deps-build only what building needs.
deps:
	@bash scripts/install-deps.sh

deps-build:
	@bash scripts/install-deps.sh --build

configure: deps-build
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS)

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

# What the install lays out: the two programs and the files made for the desktop and the manual.
INSTALLED_TARGETS := polinom polinom-cli polinom_icons polinom_compressed_files

# Under PREFIX (default /usr/local); DESTDIR, when set, is put before every path.
install: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target $(INSTALLED_TARGETS)
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package of those files, under /usr: $(BUILD_DIR)/package/polinom_VERSION_ARCH.deb.
package: configure
	@bash scripts/install-deps.sh dpkg-dev file
	cmake --build $(BUILD_DIR) -j$(JOBS) --target $(INSTALLED_TARGETS)
	cd $(BUILD_DIR) && cpack -G DEB -B $(abspath $(BUILD_DIR))/package

test: test-normal test-asan

test-normal: deps
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(TEST_BUILD_DIR) -j$(JOBS)
	cd $(TEST_BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	bash scripts/lint.sh $(TEST_BUILD_DIR)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DPOLINOM_SANITIZE=ON -DPOLINOM_BENCH=OFF \
	  -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD_DIR) -j$(JOBS)
	cd $(ASAN_BUILD_DIR) && ctest --output-on-failure -j$(JOBS) -LE nosanitize

# The component and polinom-cli, whose work runs on two threads, checked for data races (the tests
# of the two-thread paths split their work whatever the processor). The Qt tests are left out.
TSAN_TARGETS := polinom-cli polinom_unit_tests polinom_cli_tests polinom_cli_parts_tests
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINOM_SANITIZE_THREAD=ON \
	  -DPOLINOM_WITH_QT=OFF -DPOLINOM_BENCH=OFF -DPOLINOM_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(TSAN_BUILD_DIR) -j$(JOBS) --target $(TSAN_TARGETS)
	cd $(TSAN_BUILD_DIR) && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j$(JOBS) -L 'unit|cli' -LE nosanitize

bench: deps
	@# The tools polinom-cli is compared with.
	@bash scripts/install-deps.sh pari-gp python3-numpy python3
	cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DPOLINOM_TESTS=OFF -DPOLINOM_WITH_QT=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD_DIR) -j$(JOBS)
	bash bench/run-all.sh $(BENCH_BUILD_DIR)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINOM_FUZZ=ON \
	  -DPOLINOM_TESTS=OFF -DPOLINOM_BENCH=OFF -DPOLINOM_WITH_QT=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD_DIR) -j$(JOBS)
	bash fuzz/run-all.sh $(FUZZ_BUILD_DIR) $(SECONDS)

lint: deps build
	bash scripts/lint.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) $(ASAN_BUILD_DIR) $(TSAN_BUILD_DIR) $(BENCH_BUILD_DIR) $(FUZZ_BUILD_DIR)
