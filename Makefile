# Kalventor: `make run` builds and starts the program, `make test` runs every test.
# Both install what is missing on a Debian 12 machine first. `make package` builds the .deb.
.PHONY: run test package deps test-deps build format tidy bench clean

JOBS ?= $(shell nproc)

# only the programs and their help: the tests are built and run by `make test`
run: deps
	cmake --preset release
	cmake --build --preset programs -j $(JOBS)
	./build/release/src/app/kalventor $(ARGS)

# One build serves every check: the sanitizer build is what clang-tidy reads and what the
# whole suite runs in (a second, plain build of the same sources would only cost time).
test: test-deps
	scripts/check-format.sh
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	scripts/check-link-graph.py build/asan
	scripts/check-tidy.sh build/asan
	ctest --preset asan -j $(JOBS)
	scripts/run-fuzz-corpus.sh
	scripts/check-release.sh

# an optimised build (the programs, their help and the benchmarks) made into
# build/release/kalventor_<version>_<arch>.deb
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack -G DEB

# the libFuzzer targets, each fuzzed for FUZZ_SECONDS (default 20); see README, Fuzzing
.PHONY: fuzz
fuzz: test-deps
	scripts/fuzz.sh

deps:
	scripts/install-deps.sh build

test-deps:
	scripts/install-deps.sh test

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./build/release/bench/bench_cli_peers
	./build/release/bench/bench_synthesis
	./build/release/bench/bench_render_scaling
	./build/release/bench/bench_unplayable
	bench/with_pulse.sh ./build/release/bench/bench_audiooutput
	bench/with_pulse.sh ./build/release/bench/bench_sidetone
	./build/release/bench/bench_file_load
	./build/release/bench/bench_decode
	./build/release/bench/bench_mp3
	./build/release/bench/bench_drift
	./build/release/bench/bench_send
	./build/release/bench/bench_startup

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

tidy: build
	scripts/check-tidy.sh build/dev

clean:
	rm -rf build
