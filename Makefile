# The two commands: `make run` plays the game, `make test` runs every test.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test

PREFIX ?= /usr/local

WEB_BUILD ?= build-web
# The game folder whose gfx/, snd/ and data/ the web build packs (any native build's).
WEB_FILES ?= $(BUILD)/game
export NODE_PATH ?= /usr/share/nodejs

.PHONY: run test deps deps-all build build-test bench clean install web web-only web-bench

# What building and playing need; deps-all adds what the tests, the package and the web build need.
deps:
	@scripts/install-deps
deps-all:
	@scripts/install-deps --all

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_TESTS=OFF -DVARNEL_BENCH=OFF > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/game/varnel

# Every test, with AddressSanitizer and UndefinedBehaviorSanitizer; window tests under xvfb-run; the
# web build (from the test build's game files) played in headless Chromium.
test: deps-all
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DVARNEL_SANITIZE=ON -DVARNEL_BENCH=OFF \
	  -DVARNEL_WEB_SITE=$(CURDIR)/$(WEB_BUILD)/site > /dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	@$(MAKE) --no-print-directory web-only WEB_FILES=$(TEST_BUILD)/game
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# The game under PREFIX: PREFIX/bin/varnel, PREFIX/lib/varnel, a desktop entry and an icon.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, varnel_VERSION_ARCH.deb in $(BUILD)/, from the build above.
package: deps-all build
	@cd $(BUILD) && cpack -G DEB > /dev/null && ls $(CURDIR)/$(BUILD)/varnel_*.deb
.PHONY: package

bench: deps-all
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVARNEL_TESTS=OFF > /dev/null
	@cmake --build build-bench -j $(JOBS) --target varnel_bench
	build-bench/bench/varnel_bench

# The browser build in $(WEB_BUILD)/site: the page, varnel.js/.wasm and varnel.data. The C libraries
# are built once with Emscripten from Debian's source packages into $(WEB_BUILD)/libs.
web: deps-all build
	@$(MAKE) --no-print-directory web-only WEB_FILES=$(BUILD)/game

web-only:
	@scripts/build-web-libs $(WEB_BUILD)/libs $(JOBS)
	@PKG_CONFIG_LIBDIR=$(CURDIR)/$(WEB_BUILD)/libs/lib/pkgconfig emcmake cmake -S . -B $(WEB_BUILD)/game \
	  -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=$(CURDIR)/$(WEB_BUILD)/libs \
	  -DCMAKE_FIND_ROOT_PATH=$(CURDIR)/$(WEB_BUILD)/libs -DVARNEL_WEB_FILES=$(abspath $(WEB_FILES)) \
	  -DVARNEL_WEB_OUT=$(CURDIR)/$(WEB_BUILD)/site $(WEB_CMAKE_ARGS) > $(WEB_BUILD)/configure.log || \
	  { cat $(WEB_BUILD)/configure.log; exit 1; }
	@cmake --build $(WEB_BUILD)/game -j $(JOBS)
	@echo "web build: $(WEB_BUILD)/site (serve it: node tests/web/server.mjs $(WEB_BUILD)/site)"

# The web build's frames in headless Chromium against a bare WebGL page (bench/web/run.mjs).
web-bench: web
	node bench/web/run.mjs $(WEB_BUILD)/site

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench $(WEB_BUILD)
