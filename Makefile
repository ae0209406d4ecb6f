# SPDX-License-Identifier: GPL-3.0-or-later
# Two entry points: `make run` and `make test`. Both install the missing
# Debian packages they need first (`make run` only what building and running
# need, `make test` the test tools too), then configure and build into build/.
# CMakePresets.json holds the same three builds for IDEs and `cmake --preset`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps deps-test configure build run test test-clang bench clean
.PHONY: package

all: build

deps:
	@scripts/install-deps.sh build run

deps-test:
	@scripts/install-deps.sh build run test

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD_DIR)/CMakeCache.txt

build: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/tolvane-puzzle

test: deps-test build
	scripts/run-tests.sh $(BUILD_DIR)

# The second compiler, with address and undefined-behaviour checks: the whole
# suite once more, built by clang into build-clang/.
CLANG_DIR ?= build-clang
test-clang:
	@scripts/install-deps.sh build run test clang
	cmake -S . -B $(CLANG_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DTOLVANE_DEBIAN_BUILDFLAGS=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build $(CLANG_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  scripts/run-tests.sh $(CLANG_DIR)

# `MOVES=1000000 make bench` sets the number of moves, ROUNDS the start-up
# rounds (at least 10).
MOVES ?= 100000
ROUNDS ?= 10
bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/bench/bench_moves $(MOVES)
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/bench/bench_startup $(BUILD_DIR)/tolvane-puzzle \
	  $(BUILD_DIR)/tests/bench/bench_bare_window $(ROUNDS)

# The Debian package, built from build/ with CPack: build/tolvane-puzzle_<version>_<arch>.deb.
# Every file in it carries the time of the last commit (SOURCE_DATE_EPOCH),
# so two runs from one commit give the same bytes.
package: build
	@scripts/install-deps.sh package
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(CLANG_DIR)

# Fuzzing: the libFuzzer harnesses of tests/fuzz, built by clang into
# build-fuzz/ from only the sources they test, each run for FUZZ_SECONDS.
.PHONY: fuzz
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps.sh build clang
	cmake -S . -B $(FUZZ_DIR) -DTOLVANE_FUZZ=ON -DTOLVANE_DEBIAN_BUILDFLAGS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzz.sh $(FUZZ_DIR)
clean: clean-fuzz
.PHONY: clean-fuzz
clean-fuzz:
	rm -rf $(FUZZ_DIR)
