# Two entry points: `make run` and `make test`. Both install missing Debian
# packages first, then configure and build into build/.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test test-clang bench clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD_DIR)/CMakeCache.txt

build: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/tolvane-puzzle

test: build
	scripts/run-tests.sh $(BUILD_DIR)

# The second compiler, with address and undefined-behaviour checks: the whole
# suite once more, built by clang into build-clang/.
CLANG_DIR ?= build-clang
test-clang:
	@scripts/install-deps.sh clang libclang-rt-14-dev
	cmake -S . -B $(CLANG_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build $(CLANG_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 scripts/run-tests.sh $(CLANG_DIR)

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/bench/bench_moves

clean:
	rm -rf $(BUILD_DIR) $(CLANG_DIR)
