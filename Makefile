# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps test-deps configure build run test bench fuzz test-sanitize mutate clazy clean

# What building and playing needs; the tests' own tools come only with `make test`.
deps:
	bash scripts/install-deps

test-deps:
	bash scripts/install-deps --tests

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The first start builds the game alone, not the tests and benchmarks.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target glimbo
	$(BUILD_DIR)/game/glimbo

test: test-deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Benchmarks of the hot paths and of start-up; not part of the tests.
bench: test-deps
	bash scripts/bench

# Each fuzz target for a bounded time (FUZZ_SECONDS, default 60).
fuzz: test-deps
	bash scripts/fuzz

# Mutation testing of the libraries in a copy of the tree (build-mutate/); not part of the
# tests. Flags go in MUTATE_ARGS, e.g. make mutate MUTATE_ARGS="--full".
mutate: test-deps
	python3 scripts/mutate $(MUTATE_ARGS)

# Qt-aware static analysis of the sources (clazy, levels 0-2) over the build's compile
# commands; not part of the tests. Fails on a finding.
clazy: test-deps build
	python3 scripts/clazy --build $(BUILD_DIR) --jobs $(JOBS)

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: test-deps
	bash scripts/test-sanitize

clean:
	rm -rf $(BUILD_DIR)
