# The two everyday commands: `make run` builds and starts the calculator,
# `make test` builds it and runs the whole test suite. `make install` builds
# it and installs the program and its manual page under PREFIX.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all build run test install sanitize bench fuzz clean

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

# Kernel and session benchmarks, then the binary through a pipe beside bc.
bench: build
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSCICALC_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build build-bench -j $(JOBS)
	./build-bench/scicalc_bench
	bench/compare.sh $(BUILD)/scicalc

# Fuzzes the menu loop for FUZZ_SECONDS (default 60) with FUZZ_JOBS workers,
# starting from the committed corpus; new inputs go to build-fuzz/corpus.
# Inputs of up to 4 KiB; the slowest of them runs in about a second and the
# workers stay under 600 MB, so 10 s or 1.5 GB is a finding.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
fuzz:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DSCICALC_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_calculator
	mkdir -p build-fuzz/corpus build-fuzz/artifacts
	rm -f build-fuzz/artifacts/*
	cd build-fuzz && ./fuzz_calculator -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 -rss_limit_mb=1536 \
	  $(if $(filter 1,$(FUZZ_JOBS)),,-jobs=$(FUZZ_JOBS) -workers=$(FUZZ_JOBS)) \
	  -artifact_prefix=artifacts/ -print_final_stats=1 corpus ../tests/fuzz/corpus
	@if [ -n "$$(ls build-fuzz/artifacts)" ]; then echo "fuzzing found: $$(ls build-fuzz/artifacts)"; exit 1; fi

clean:
	rm -rf $(BUILD) build-sanitize build-bench build-fuzz
