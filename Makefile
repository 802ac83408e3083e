# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps test-deps package-deps configure build run test deb install-user uninstall-user \
	test-fresh-root bench fuzz test-sanitize mutate clazy translations clean

# What building and playing needs; the tests' own tools come only with `make test`.
deps:
	@bash scripts/install-deps

test-deps:
	@bash scripts/install-deps --tests

package-deps:
	@bash scripts/install-deps --package

CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

configure: deps
	$(CONFIGURE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The first start builds the game alone, not the tests and benchmarks. A player sees the game,
# not the build: what the configure step and the compiler say goes to a log, shown only when
# something failed. The configure step runs where the build folder has none yet; after that
# the build runs it again itself when a CMakeLists.txt changes.
RUN_LOG = $(BUILD_DIR)/make-run.log
run: deps
	@mkdir -p $(BUILD_DIR)
	@test -f $(BUILD_DIR)/build.ninja || { echo "Building the game; the first time takes a few minutes."; \
		$(CONFIGURE) >$(RUN_LOG) 2>&1 || { cat $(RUN_LOG); exit 1; }; }
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target glimbo >$(RUN_LOG) 2>&1 || { cat $(RUN_LOG); exit 1; }
	@$(BUILD_DIR)/game/glimbo

test: test-deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# What an install holds, built without the tests.
INSTALLED = glimbo glimbo-check glimbo_sound glimbo_icons glimbo_compressed

# The Debian package glimbo_VERSION_ARCH.deb, in this folder: CPack packages what
# `cmake --install` installs, from the build, for /usr.
deb: configure package-deps
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(INSTALLED)
	rm -rf $(BUILD_DIR)/deb-out
	cpack --config $(BUILD_DIR)/CPackConfig.cmake -B $(BUILD_DIR)/deb-out
	cp $(BUILD_DIR)/deb-out/glimbo_*.deb .
	@echo "deb: $$(ls glimbo_*.deb); install it with apt-get install ./$$(ls glimbo_*.deb)"

# The game for one user, in ~/.local unless PREFIX says otherwise, and taken away again:
# uninstall-user removes what install-user put there, and the folders it made where they are
# empty, by a manifest of its own in the prefix (scripts/user-install).
PREFIX ?= $(HOME)/.local
install-user: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(INSTALLED)
	@bash scripts/user-install install --build $(BUILD_DIR) --prefix "$(PREFIX)"

uninstall-user:
	@bash scripts/user-install uninstall --prefix "$(PREFIX)"

# The README's first lines on a fresh minimal Debian 12 that debootstrap makes, as root in a
# chroot: apt-get install make git, git clone, make run to the splash, make test. Not part of
# `make test`: it fetches a Debian and builds everything again. Needs root.
test-fresh-root: test-deps
	python3 scripts/test-fresh-root --jobs $(JOBS) $(FRESH_ROOT_ARGS)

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

# The translations' files translations/glimbo_LANG.ts brought up to date with the texts of the
# sources (lupdate): new texts come in unfinished, for the translators; the build turns them
# into what the game loads.
translations: configure
	cmake --build $(BUILD_DIR) --target glimbo_lupdate

clean:
	rm -rf $(BUILD_DIR)
