# The two everyday commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
BENCH_BUILD ?= build-bench
SANITIZE_BUILD ?= build-sanitize
PACKAGE_BUILD ?= build-package
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
JOBS ?= $(shell nproc)

# One ccache for every clone on this machine: paths are made relative to the clone and
# the working directory is left out of the hash, so a fresh clone elsewhere hits the cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE ?= 12G

.PHONY: setup configure build run test sanitize fuzz bench bench-core bench-app bench-disk bench-configure package clean

setup:
	@bash scripts/setup

# Each tree states every setting it differs by, so a tree configured otherwise is configured again.
configure: setup
	@bash scripts/configure $(BUILD) -DCMAKE_BUILD_TYPE=Debug -DZT_SANITIZE=OFF -DZT_BUILD_TESTS=ON -DZT_BUILD_BENCH=ON

build: configure
	@start=$$(date +%s); cmake --build $(BUILD) -j $(JOBS) || exit $$?; \
	  echo "build time: $$(( $$(date +%s) - start )) s"

run: build
	@$(BUILD)/bin/zelmor-tarvo

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The core, the bridge codecs and their tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a tree of their own (the Qt application stays out).
sanitize: setup
	@bash scripts/configure $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZT_SANITIZE=ON
	@start=$$(date +%s); cmake --build $(SANITIZE_BUILD) -j $(JOBS) || exit $$?; \
	  echo "sanitizer build time: $$(( $$(date +%s) - start )) s"
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Every libFuzzer target of core/fuzz, built with clang under AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer in a tree of their own, each run on its seed corpus
# for FUZZ_SECONDS (scripts/fuzz: several at a time, FUZZ_JOBS).
fuzz: setup
	@bash scripts/configure $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=/usr/bin/clang-14 -DCMAKE_CXX_COMPILER=/usr/bin/clang++-14 \
	  -DZT_BUILD_FUZZ=ON -DZT_BUILD_APP=OFF -DZT_BUILD_TESTS=OFF -DZT_BUILD_BENCH=OFF -DZT_SANITIZE=OFF
	@start=$$(date +%s); cmake --build $(FUZZ_BUILD) -j $(JOBS) --target zt_fuzz || exit $$?; \
	  echo "fuzz build time: $$(( $$(date +%s) - start )) s"
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz $(FUZZ_BUILD)

# `make bench` runs every comparison; `make bench-core` only the file tools, encryption and
# treemap (the core alone, built in a minute), `make bench-app` only the application's start-up
# and idle cost and the files page's duplicates list offscreen. Each builds just the targets it
# runs, never the whole tree.
bench: bench-configure
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target zt_bench_core zt_bench_app
	@bash bench/run $(BENCH_BUILD) all

bench-core: bench-configure
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target zt_bench_core
	@bash bench/run $(BENCH_BUILD) core

bench-app: bench-configure
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target zt_bench_app
	@bash bench/run $(BENCH_BUILD) app

# The disk benchmark beside dd's direct transfers on one folder: `make bench-disk
# BENCH_DIR=/mnt/data BENCH_MIB=1024` (defaults: the temporary folder, 256 MiB).
bench-disk: bench-configure
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target app_bench_disk
	@bash bench/disk_vs_dd $(BENCH_BUILD) $(or $(BENCH_DIR),$${TMPDIR:-/tmp}) $(or $(BENCH_MIB),256)

bench-configure: setup
	@bash scripts/configure $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DZT_SANITIZE=OFF -DZT_BUILD_BENCH=ON -DZT_BUILD_TESTS=OFF

# The Debian package, zelmor-tarvo_<version>_<arch>.deb, from an optimised tree of its own
# without tests: `sudo apt install ./build-package/zelmor-tarvo_*.deb` installs it.
package: setup
	@bash scripts/configure $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DZT_SANITIZE=OFF -DZT_BUILD_TESTS=OFF -DZT_BUILD_BENCH=OFF
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@bash scripts/package $(PACKAGE_BUILD)

clean:
	@rm -rf $(BUILD) $(BENCH_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
