# The two commands a newcomer needs: `make run` and `make test`.
# Tests build in $(BUILD) without optimisation or debug information (the CI
# build type: it compiles several times faster and the tests need neither);
# the app that `make run` launches and the benchmarks build optimised in
# $(RELEASE_BUILD), which holds only those two targets.
BUILD         ?= build
RELEASE_BUILD ?= build-release
FUZZ_BUILD    ?= build-fuzz
JOBS          ?= $(shell nproc)
GENERATOR     := -G Ninja
BUILD_TYPE    ?= CI

.PHONY: all bootstrap configure configure-release build run test test-headless test-x11 scenes bench fuzz package format clean

all: build

bootstrap:
	@bash scripts/bootstrap

configure: bootstrap
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); fi

configure-release: bootstrap
	@if [ ! -f $(RELEASE_BUILD)/CMakeCache.txt ]; then cmake -S . -B $(RELEASE_BUILD) $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTLE_TESTS=OFF; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure-release
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target vantle
	@bash scripts/run-app $(RELEASE_BUILD)

test: build
	@bash scripts/run-tests $(BUILD) $(JOBS)

test-headless: build
	cd $(BUILD) && ctest -LE x11 --output-on-failure -j $(JOBS)

test-x11: build
	@bash scripts/with-x11 ctest --test-dir $(BUILD) -L x11 --output-on-failure -j $(JOBS)

# The tests under the address, undefined-behaviour and leak sanitizers:
# clang 14, the asan preset of CMakePresets.json, in build-asan/. The headless
# ones first, then the x11 ones, each on an X server of its own job slot.
.PHONY: test-asan
test-asan: bootstrap
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	@bash scripts/with-x11 ctest --preset asan-x11 -j $(JOBS)

# Every scene in light and dark: $(BUILD)/scenes/<scene>-<light|dark>.png,
# drawn in the tests' host (nothing of this machine's desktop shows).
scenes: configure
	cmake --build $(BUILD) -j $(JOBS) --target vantle_scenes
	@bash scripts/with-x11 env QT_QPA_PLATFORM=xcb bash tests/support/test-host $(BUILD)/tests/host \
	  $(BUILD)/tests/Scenes/vantle_scenes --all --out $(abspath $(BUILD))/scenes

bench: configure-release
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target vantle_bench
	$(RELEASE_BUILD)/bench/vantle_bench

# The Debian package of the release build: $(RELEASE_BUILD)/vantle_<version>_amd64.deb
# (install it with `apt install ./$(RELEASE_BUILD)/vantle_<version>_amd64.deb`).
package: configure-release
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target vantle vantle_manpage vantle_package_docs
	cd $(RELEASE_BUILD) && cpack -G DEB

fuzz: bootstrap
	@if [ ! -f $(FUZZ_BUILD)/CMakeCache.txt ]; then \
	  CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVANTLE_FUZZ=ON -DVANTLE_TESTS=OFF -DVANTLE_BENCH=OFF; fi
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD)
