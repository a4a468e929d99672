# The two commands of the README (play, check) and their helpers.
# Every Debian package the project needs, in one place.
PACKAGES := cmake ninja-build pkg-config libglfw3-dev libgles-dev libegl-dev libopenal-dev \
            rapidjson-dev libstb-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth libgl1-mesa-dri nlohmann-json3-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: deps play check check-release bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "installing:" $$missing; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

play: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target starfold -j $(JOBS)
	./build/release/src/app/starfold $(ARGS)

check: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

# The same suites optimised: the optimiser brings warnings and faults that Debug hides.
check-release: deps
	cmake --preset release-tests
	cmake --build --preset release-tests -j $(JOBS)
	ctest --preset release-tests -j $(JOBS)

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
