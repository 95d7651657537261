# The two commands of the README, over CMake and Ninja:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds with the sanitizers and runs every test
BUILD_TEST ?= build
BUILD_PLAY ?= build-release
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps play test build-test build-play bench assets clean

all: build-play

deps:
	@bash scripts/install-deps.sh

build-test: deps
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DRINGTOSS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)

build-play: deps
	@cmake -S . -B $(BUILD_PLAY) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_PLAY) -j $(JOBS)

test: build-test
	@cd $(BUILD_TEST) && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(JOBS)

play: build-play
	@bash scripts/play.sh $(BUILD_PLAY)/ringtoss $(ARGS)

bench: build-play
	@for b in $(BUILD_PLAY)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

assets:
	@bash tools/make-assets.sh build-tools

clean:
	rm -rf $(BUILD_TEST) $(BUILD_PLAY)
