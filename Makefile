# The two commands of the README (play, check) and their helpers.
# Debian's nodejs comes without npm, which is a package of its own there; a nodejs that bundles
# npm conflicts with that package, so it is asked for only when the command is missing.
NPM := $(shell command -v npm >/dev/null 2>&1 || echo npm)
# Every Debian package the project needs, in one place.
PACKAGES := cmake ninja-build pkg-config libglfw3-dev libgles-dev libegl-dev libopenal-dev \
            rapidjson-dev libstb-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth libgl1-mesa-dri nlohmann-json3-dev emscripten chromium nodejs $(NPM)

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
# Debian's em++ finds its JavaScript tools through Node's shared module folder.
export NODE_PATH := /usr/share/nodejs

.PHONY: deps play web play-web check check-release soak fuzz bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "installing:" $$missing; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
	@# The browser tests' driver, pinned by the lockfile; it never downloads a browser.
	@if [ ! -f tests/web/node_modules/.package-lock.json ] || \
	    [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then \
		PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund; \
	fi

play: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target starfold -j $(JOBS)
	./build/release/src/app/starfold $(ARGS)

web: deps
	emcmake cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

play-web: web
	node web/serve.mjs build/web

check: deps web
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

# The same suites optimised: the optimiser brings warnings and faults that Debug hides.
check-release: deps web
	cmake --preset release-tests
	cmake --build --preset release-tests -j $(JOBS)
	ctest --preset release-tests -j $(JOBS)

bench: deps web
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@rm -f build/release/bench/summary.tsv
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && STARFOLD_BENCH_SUMMARY=$(CURDIR)/build/release/bench/summary.tsv "$$b"; done
	@build/release/bench/summary_table build/release/bench/summary.tsv bench/before.tsv
	node bench/web/budgets.mjs build/web

# The fuzz target for FUZZ_RUNS inputs (clang, libFuzzer, ASan, UBSan), from a seed corpus of the
# shipped galaxies, the fixtures, the inputs that once found faults and large progress files.
FUZZ_RUNS ?= 100000
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DSTARFOLD_SANITIZE=ON -DSTARFOLD_FUZZ=ON -DSTARFOLD_BENCH=OFF >/dev/null
	cmake --build build/fuzz --target fuzz_outside_text starfold-sim -j $(JOBS)
	rm -rf build/fuzz/seeds && mkdir -p build/fuzz/seeds build/fuzz/found build/fuzz/work
	cp content/Galaxy/*.json tests/fixtures/*.json tests/fuzz/corpus/* build/fuzz/seeds/
	for g in content/Galaxy/*.json; do n=$$(basename $$g .json); [ $$n = GalaxyList ] && continue; \
		build/fuzz/src/app/starfold-sim --galaxy $$g --turns 40 --seed 7 --data-dir build/fuzz/progress >/dev/null; done
	cp build/fuzz/progress/*_save.json build/fuzz/seeds/
	@# The whole log stays in build/fuzz/fuzz.log; a fault fails the target.
	@# Each input writes several files: in a memory-backed folder where there is one, so that
	@# waiting for the disk to confirm each write does not hold the run to a few inputs a second.
	TMPDIR=$$([ -d /dev/shm ] && echo /dev/shm || echo $${TMPDIR:-/tmp}) \
	ASAN_OPTIONS=detect_leaks=0 build/fuzz/tests/fuzz/fuzz_outside_text -runs=$(FUZZ_RUNS) -max_len=4000000 \
		-artifact_prefix=build/fuzz/found/ build/fuzz/work build/fuzz/seeds >build/fuzz/fuzz.log 2>&1; \
		status=$$?; tail -5 build/fuzz/fuzz.log; \
		[ $$status = 0 ] || echo "fuzz: the failing input is in build/fuzz/found/; add it to tests/fuzz/corpus/"; \
		exit $$status

# The long tests on the optimised simulator: every shipped galaxy 10,000 turns on 3 seeds with
# the invariants every 100 turns, 1,000 kills during play and autosaves, and the player bot's
# whole balance table (20 seeds of every shipped galaxy at both skills, then the rise of the
# novice's medians).
soak: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target starfold-sim -j $(JOBS)
	SOAK_TURNS=10000 SOAK_SEEDS="1 2 3" SOAK_BOT=1 SOAK_JOBS=$(JOBS) tests/soak/soak.sh build/release/src/app/starfold-sim content/Galaxy
	KILLS=1000 tests/soak/kill.sh build/release/src/app/starfold-sim content/Galaxy/Cradle.json
	cmake --preset release-tests >/dev/null
	cmake --build --preset release-tests -j $(JOBS)
	STARFOLD_SOAK_SEEDS=20 ctest --preset release-tests -L soak -E BalanceTable -j $(JOBS) --timeout 0
	STARFOLD_SOAK_SEEDS=20 ctest --preset release-tests -L soak -R BalanceTable --verbose

clean:
	rm -rf build
