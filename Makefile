# The two commands: `make run` plays the game, `make test` runs every test.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test

PREFIX ?= /usr/local

.PHONY: run test deps build build-test bench clean install

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_TESTS=OFF > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/game/varnel

# Every test, with AddressSanitizer and UndefinedBehaviorSanitizer; window tests under xvfb-run.
test: deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DVARNEL_SANITIZE=ON -DVARNEL_BENCH=OFF > /dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# The game under PREFIX: PREFIX/bin/varnel, PREFIX/lib/varnel, a desktop entry and an icon.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, varnel_VERSION_ARCH.deb in $(BUILD)/, from the build above.
package: build
	@cd $(BUILD) && cpack -G DEB > /dev/null && ls $(CURDIR)/$(BUILD)/varnel_*.deb
.PHONY: package

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVARNEL_TESTS=OFF > /dev/null
	@cmake --build build-bench -j $(JOBS) --target varnel_bench
	build-bench/bench/varnel_bench

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench
