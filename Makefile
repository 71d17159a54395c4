# The two everyday commands: `make run` builds and starts the calculator,
# `make test` builds it and runs the whole test suite. `make install` builds
# it and installs the program and its manual page under PREFIX.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all build run test install sanitize portable cross-aarch64 bench fuzz clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/scicalc

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

# The whole suite again with address and undefined-behaviour sanitizers.
sanitize:
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Release -DSCICALC_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The whole suite with the portable extended type (MPFR) instead of long double,
# on this machine; it also compares the two types on random operations.
portable:
	cmake -S . -B build-portable -DCMAKE_BUILD_TYPE=Release -DSCICALC_PORTABLE_EXTENDED=ON
	cmake --build build-portable -j $(JOBS)
	cd build-portable && ctest --output-on-failure -j $(JOBS)

# Cross-built for aarch64 (static), the whole suite run under qemu-aarch64-static,
# then DIALOGUES random dialogues of every item written byte for byte as by
# this machine's build.
DIALOGUES ?= 20000
cross-aarch64: build
	cmake -S . -B build-aarch64 -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
	cmake --build build-aarch64 -j $(JOBS)
	cd build-aarch64 && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) tests/compare_builds.sh $(DIALOGUES) 1 $(BUILD)/scicalc "qemu-aarch64-static build-aarch64/scicalc"

# Kernel and session benchmarks, then the binary through a pipe beside bc.
bench: build
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSCICALC_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build build-bench -j $(JOBS)
	./build-bench/scicalc_bench
	bench/compare.sh $(BUILD)/scicalc

# Fuzzes the menu loop for FUZZ_SECONDS (default 60) with FUZZ_JOBS workers,
# starting from the committed corpus; new inputs go to build-fuzz/corpus.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
fuzz:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DSCICALC_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_calculator
	mkdir -p build-fuzz/corpus build-fuzz/artifacts
	rm -f build-fuzz/artifacts/*
	cd build-fuzz && ./fuzz_calculator -max_total_time=$(FUZZ_SECONDS) -timeout=60 -rss_limit_mb=4096 \
	  $(if $(filter 1,$(FUZZ_JOBS)),,-jobs=$(FUZZ_JOBS) -workers=$(FUZZ_JOBS)) \
	  -artifact_prefix=artifacts/ -print_final_stats=1 corpus ../tests/fuzz/corpus
	@if [ -n "$$(ls build-fuzz/artifacts)" ]; then echo "fuzzing found: $$(ls build-fuzz/artifacts)"; exit 1; fi

clean:
	rm -rf $(BUILD) build-sanitize build-portable build-aarch64 build-bench build-fuzz
