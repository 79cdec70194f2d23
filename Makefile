# The two commands a newcomer needs: `make run` and `make test`.
BUILD      ?= build
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
GENERATOR  := -G Ninja
# CI builds without optimisation or debug information: much faster to compile.
BUILD_TYPE ?= $(if $(CI),CI,RelWithDebInfo)

.PHONY: all bootstrap configure build run test test-headless test-x11 bench fuzz format clean

all: build

bootstrap:
	@bash scripts/bootstrap

configure: bootstrap
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-app $(BUILD)

test: build
	@bash scripts/run-tests $(BUILD) $(JOBS)

test-headless: build
	cd $(BUILD) && ctest -LE x11 --output-on-failure -j $(JOBS)

test-x11: build
	@bash scripts/with-x11 ctest --test-dir $(BUILD) -L x11 --output-on-failure

# The headless tests under the address, undefined-behaviour and leak
# sanitizers: clang 14, the asan preset of CMakePresets.json, in build-asan/.
.PHONY: test-asan
test-asan: bootstrap
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target vantle_bench
	$(BUILD)/bench/vantle_bench

fuzz: bootstrap
	@if [ ! -f $(FUZZ_BUILD)/CMakeCache.txt ]; then \
	  CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVANTLE_FUZZ=ON -DVANTLE_TESTS=OFF -DVANTLE_BENCH=OFF; fi
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
