# The two everyday commands: `make run` builds and starts the calculator,
# `make test` builds it and runs the whole test suite. `make install` installs
# the program, its manual page and copyright file under PREFIX, `make
# uninstall` removes them again, and `make package` builds a Debian package.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# What `make install` installed, as `make uninstall` removes it.
INSTALLED ?= $(BUILD)/installed.txt

.PHONY: all build run test install uninstall package sanitize portable cross-aarch64 bench fuzz clean

all: build

configure = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$(1)

# The first configure leaves the tests out, so that the program alone builds
# without GoogleTest and without waiting for the suite.
$(BUILD)/CMakeCache.txt:
	$(call configure,OFF)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target scicalc

run: build
	./$(BUILD)/scicalc

# Turns the tests on in the same tree (once), then builds and runs everything.
test:
	@grep -qs '^BUILD_TESTING:BOOL=ON$$' $(BUILD)/CMakeCache.txt || $(call configure,ON)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# A stripped program. What the install manifest lists (the files, and the
# directories the install created), with DESTDIR before it, is added to
# INSTALLED: `make package` rewrites the manifest.
install: build
	cmake --build $(BUILD) -j $(JOBS) --target scicalc_installed
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip
	awk -v destdir="$(DESTDIR)" '{ print destdir $$0 }' $(BUILD)/install_manifest.txt | \
	  awk '!seen[$$0]++' $(wildcard $(INSTALLED)) - >"$(INSTALLED).new"
	mv "$(INSTALLED).new" "$(INSTALLED)"

# Removes what INSTALLED lists, last installed first, and nothing else: the
# files, then the directories the install created, each only while empty.
uninstall:
	@[ -f "$(INSTALLED)" ] || { echo "nothing to uninstall: $(INSTALLED) is missing (make install writes it)" >&2; exit 1; }
	@awk '{ line[NR] = $$0 } END { for (i = NR; i > 0; i--) print line[i] }' "$(INSTALLED)" | { \
	  status=0; \
	  while IFS= read -r path; do \
	    if [ -d "$$path" ] && [ ! -L "$$path" ]; then \
	      if rmdir -- "$$path" 2>/dev/null; then echo "-- Removed: $$path"; else echo "-- Kept (not empty): $$path"; fi; \
	    elif [ -e "$$path" ] || [ -L "$$path" ]; then \
	      if rm -f -- "$$path"; then echo "-- Removed: $$path"; else status=1; fi; \
	    fi; \
	  done; \
	  exit $$status; \
	}
	rm -f "$(INSTALLED)"

# build/scicalc_VERSION_ARCH.deb; `lintian build/scicalc_*.deb` checks it.
package: build
	cmake --build $(BUILD) -j $(JOBS) --target scicalc_installed
	cd $(BUILD) && umask 022 && cpack

# The whole suite again with address and undefined-behaviour sanitizers.
sanitize:
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Release -DSCICALC_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The whole suite with the portable extended type instead of long double, on
# this machine; besides, the type against MPFR and the x87 unit on 10^8
# random operations of each kind, in SWEEP_SHARDS shards of each run side by side.
SWEEP_SHARDS ?= 8
portable:
	cmake -S . -B build-portable -DCMAKE_BUILD_TYPE=Release -DSCICALC_PORTABLE_EXTENDED=ON \
	  -DSCICALC_EXTENDED_SWEEP=ON -DSCICALC_SWEEP_SHARDS=$(SWEEP_SHARDS)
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

# The same for s390x (big-endian, 128-bit long double; its libraries in a
# private root) and ppc64el (long double a pair of doubles), each under its
# qemu: scripts/setup --other-platforms installs what they need.
.PHONY: cross-s390x cross-ppc64el
cross-s390x: build
	cmake -S . -B build-s390x -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake
	cmake --build build-s390x -j $(JOBS)
	cd build-s390x && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) tests/compare_builds.sh $(DIALOGUES) 1 $(BUILD)/scicalc "qemu-s390x-static build-s390x/scicalc"
cross-ppc64el: build
	cmake -S . -B build-ppc64el -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/powerpc64le-linux-gnu.cmake
	cmake --build build-ppc64el -j $(JOBS)
	cd build-ppc64el && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) tests/compare_builds.sh $(DIALOGUES) 1 $(BUILD)/scicalc "qemu-ppc64le-static build-ppc64el/scicalc"

# 32-bit x86 is refused when configuring: this checks that the configure
# stops at once, with its reason, and that no build tree is left to build.
.PHONY: cross-i686
cross-i686:
	rm -rf build-i686 && mkdir build-i686
	@if cmake -S . -B build-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-linux-gnu.cmake >build-i686/configure.log 2>&1; then \
	  cat build-i686/configure.log; echo "cross-i686: 32-bit x86 was accepted" >&2; exit 1; fi
	@grep -q '32-bit x86 is not supported' build-i686/configure.log || { cat build-i686/configure.log; echo "cross-i686: refused, but not for 32-bit x86" >&2; exit 1; }
	@[ ! -f build-i686/Makefile ] || { echo "cross-i686: a build tree was generated" >&2; exit 1; }
	@echo "cross-i686: refused at configure, as it should be"
# Cross-built for 64-bit Windows with mingw-w64, static: build-windows/scicalc.exe.
# `make cross-windows` then runs the whole suite under Wine and DIALOGUES
# random dialogues of every item, which must come out byte for byte as from
# this machine's build, then HARD_DIALOGUES more with half their reals hard
# decimals (tests/hard_tokens.sh); `make package-windows` zips the program with LICENSE,
# the notices of the libraries linked into it and a guide for Windows users
# (scicalc-VERSION-win64.zip).
WINDOWS_BUILD ?= build-windows
HARD_DIALOGUES ?= 5000
windows_configure = cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DBUILD_TESTING=$(1)
.PHONY: windows cross-windows package-windows
$(WINDOWS_BUILD)/CMakeCache.txt:
	$(call windows_configure,OFF)

windows: $(WINDOWS_BUILD)/CMakeCache.txt
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target scicalc

cross-windows: build
	@grep -qs '^BUILD_TESTING:BOOL=ON$$' $(WINDOWS_BUILD)/CMakeCache.txt || $(call windows_configure,ON)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) tests/compare_builds.sh $(DIALOGUES) 1 $(BUILD)/scicalc "scripts/wine-run $(WINDOWS_BUILD)/scicalc.exe"
	tests/hard_tokens.sh 1 >$(WINDOWS_BUILD)/hard_tokens.txt
	HARD_TOKENS=$(WINDOWS_BUILD)/hard_tokens.txt JOBS=$(JOBS) tests/compare_builds.sh $(HARD_DIALOGUES) 2 \
	  $(BUILD)/scicalc "scripts/wine-run $(WINDOWS_BUILD)/scicalc.exe"
	@echo "Wine starts tried once more (scripts/wine-run): $$(cat $(WINDOWS_BUILD)/wine-prefix/scicalc-retries.log 2>/dev/null | wc -l)"

package-windows: $(WINDOWS_BUILD)/CMakeCache.txt
	cmake -S . -B $(WINDOWS_BUILD)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target package-windows

# Built to WebAssembly (wasm32-wasi, the portable extended type) with the page
# around it: build-web/site holds the static files a web server serves
# (docs/web.md). `make serve-web` serves them on WEB_PORT of this machine;
# `make cross-web` runs the whole suite under node's WASI and DIALOGUES
# random dialogues, which must come out byte for byte as from this machine's
# build, then the page in headless Chromium (tests/web).
WEB_BUILD ?= build-web
WEB_PORT ?= 8032
web_configure = cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake -DBUILD_TESTING=$(1)
.PHONY: web serve-web cross-web
$(WEB_BUILD)/CMakeCache.txt:
	$(call web_configure,OFF)

web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund

web: $(WEB_BUILD)/CMakeCache.txt web/node_modules/.package-lock.json
	cmake --build $(WEB_BUILD) -j $(JOBS) --target scicalc
	rm -rf $(WEB_BUILD)/site && mkdir -p $(WEB_BUILD)/site
	cp web/index.html web/page.js web/channel.js web/worker.js web/wasi.js $(WEB_BUILD)/scicalc.wasm \
	  web/node_modules/@xterm/xterm/lib/xterm.js web/node_modules/@xterm/xterm/css/xterm.css \
	  web/node_modules/@xterm/addon-fit/lib/addon-fit.js $(WEB_BUILD)/site/
	scripts/web-notices > $(WEB_BUILD)/site/NOTICES.txt

serve-web: web
	node web/serve.mjs $(WEB_BUILD)/site $(WEB_PORT)

cross-web: build web
	@grep -qs '^BUILD_TESTING:BOOL=ON$$' $(WEB_BUILD)/CMakeCache.txt || $(call web_configure,ON)
	cmake --build $(WEB_BUILD) -j $(JOBS)
	cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) tests/compare_builds.sh $(DIALOGUES) 1 $(BUILD)/scicalc "scripts/wasi-run $(WEB_BUILD)/scicalc.wasm"
	SCICALC_SITE=$(WEB_BUILD)/site SCICALC_NATIVE=$(BUILD)/scicalc node --test tests/web/

# Kernel and session benchmarks, then the binary through a pipe beside bc.
bench: build
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSCICALC_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build build-bench -j $(JOBS)
	./build-bench/scicalc_bench
	bench/compare.sh $(BUILD)/scicalc

# Fuzzes the menu loop for FUZZ_SECONDS (default 60) with FUZZ_JOBS workers,
# starting from the committed corpus and splicing in the pieces of its
# dictionary; new inputs go to build-fuzz/corpus. Inputs of up to 4 KiB,
# which may type up to 256 KiB through their repeats; the slowest of them runs
# in about a second of processor time and the workers stay under 600 MB, so
# 1.5 GB is a finding, and so is a pass past its allowance of processor time
# or one that waits far longer than that (the target's own watchdog). On a
# machine loaded twice over, a run of thousands of menu passes over a pipe
# waits out a scheduling delay at each hand-over between its threads and
# took up to 57 s of wall-clock time for 50 ms of processor time: only ten
# minutes is libFuzzer's timeout, and its slow-unit files (past 10 s) are
# kept in build-fuzz/artifacts for a look but are no finding.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
fuzz:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DSCICALC_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_calculator
	mkdir -p build-fuzz/corpus build-fuzz/artifacts
	rm -f build-fuzz/artifacts/*
	cd build-fuzz && ./fuzz_calculator -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=600 -rss_limit_mb=1536 \
	  -dict=../tests/fuzz/dictionary \
	  $(if $(filter 1,$(FUZZ_JOBS)),,-jobs=$(FUZZ_JOBS) -workers=$(FUZZ_JOBS)) \
	  -artifact_prefix=artifacts/ -print_final_stats=1 corpus ../tests/fuzz/corpus
	@found=$$(ls build-fuzz/artifacts | grep -v '^slow-unit-' || true); \
	  if [ -n "$$found" ]; then echo "fuzzing found: $$found"; exit 1; fi; \
	  slow=$$(ls build-fuzz/artifacts | grep -c '^slow-unit-' || true); \
	  [ "$$slow" = 0 ] || echo "fuzzing found nothing; $$slow inputs took over 10 s of wall-clock time (build-fuzz/artifacts/slow-unit-*)"

# Numbers typed as tokens of LONG_TOKEN_DIGITS digits (default 10^9, streamed
# into a pipe, never stored), natively and with the portable type: the
# program's peak memory stays flat for the menu's read and every dialogue's
# read, with the answer of the short token; the reals on each side of the
# rounding boundaries go to BOUNDARY_TOKEN_DIGITS. The suite goes to 10^7.
LONG_TOKEN_DIGITS ?= 1000000000
BOUNDARY_TOKEN_DIGITS ?= 100000000
.PHONY: long-tokens
long-tokens:
	@grep -qs '^BUILD_TESTING:BOOL=ON$$' $(BUILD)/CMakeCache.txt || $(call configure,ON)
	cmake --build $(BUILD) -j $(JOBS)
	cmake -S . -B build-portable -DCMAKE_BUILD_TYPE=Release -DSCICALC_PORTABLE_EXTENDED=ON
	cmake --build build-portable -j $(JOBS)
	for tree in $(BUILD) build-portable; do \
	  SCICALC_LONG_TOKEN_DIGITS=$(LONG_TOKEN_DIGITS) ./$$tree/scicalc_tests --gtest_filter='LongTokens.Program*' && \
	  SCICALC_LONG_TOKEN_DIGITS=$(BOUNDARY_TOKEN_DIGITS) ./$$tree/scicalc_tests --gtest_filter='LongTokens.Round*:LongTokens.Exponents*' || exit 1; \
	done

# Plants each fault of scripts/mutations into scratch copies of the tree
# (build-mutate), one at a time, and reports which ones the suites catch, in
# each build that compiles the fault's text: native, the portable type's and
# Windows under Wine, side by side with MUTATE_JOBS jobs each. It only
# reports: the figure never fails the target.
.PHONY: mutate
MUTATE_JOBS ?= 4
mutate:
	scripts/mutate -j $(MUTATE_JOBS)

# The Debian package and the Windows zip built twice from this commit, in two
# clones at different paths, at different times, in other time zones and
# with other umasks: they must be the same, byte for byte.
.PHONY: reproducible
reproducible:
	tests/reproducible_test.sh . build-reproducible $(JOBS)

clean:
	rm -rf $(BUILD) build-sanitize build-portable build-aarch64 build-bench build-fuzz build-reproducible
	rm -rf build-s390x build-ppc64el build-i686
	rm -rf $(WINDOWS_BUILD) $(WEB_BUILD)
