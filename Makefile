# A thin front to the CMake presets. Every goal installs the Debian packages that it lacks.

PRESET ?= release
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOURCES = $(shell find * -path build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)

.PHONY: test build demo check-install benchmarks bench fuzzers fuzz sanitize format lint clean

test: build
	ctest --preset $(PRESET) -j $(JOBS)

build:
	scripts/install-packages build test
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

demo:
	scripts/install-packages build
	cmake --preset demo
	cmake --build --preset demo -j $(JOBS)
	cd build/demo/examples && ./bookshelf

check-install: build
	scripts/check-install build/$(PRESET)

benchmarks:
	scripts/install-packages build bench
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)

bench: benchmarks
	build/bench/benchmarks/drevan_benchmarks --benchmark_min_time=0.2

fuzzers:
	scripts/install-packages build fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz: fuzzers
	fuzz/run build/fuzz/fuzz $(FUZZ_SECONDS)

sanitize:
	$(MAKE) test PRESET=asan
	$(MAKE) test PRESET=tsan

format:
	scripts/install-packages lint
	@clang-format -i $(SOURCES)

lint:
	scripts/install-packages build test lint
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset release
	run-clang-tidy -quiet -extra-arg=-Wno-unknown-warning-option -j $(JOBS) -p build/release '^$(CURDIR)/(base|dom|examples|filesystem|platform)/'

clean:
	rm -rf build
