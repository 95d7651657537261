# The two commands of the README, over CMake and Ninja:
#   make play   installs what is missing, builds the game alone and starts it
#   make test   installs what is missing, builds everything with the sanitizers and runs every test
#   make demo   builds the game and lets it play itself headless, into a strip of screenshots in docs/demo
# Installing it as a Linux game (README, "Installing"):
#   make install  the game under PREFIX (default /usr/local), DESTDIR honoured
#   make deb      a Debian package of it, by CPack, in build-release/
# The browser build (docs/WEB.md), kept out of `make test` for its time:
#   make web        builds the page into build/web (the libraries once, into build-web-deps)
#   make serve-web  serves it on 127.0.0.1 (WEB_HOST=0.0.0.0 for a phone on the same network)
#   make web-test   builds it and checks it in headless Chromium; make web-bench prints its figures
# Reliability under stress (docs/RELIABILITY.md), the long runs kept out of `make test`:
#   make crash    kills a child saving the record 500 times; prints the kills and the bad outcomes
#   make fuzz     builds the libFuzzer targets with clang into build-fuzz and runs each a minute
#   make monkey   random pointer input across every scene for 100 000 frames, under the sanitizers
#   make soak     an hour of game time of --autoplay under the sanitizers, and the release build's memory over it
BUILD_TEST ?= build
BUILD_PLAY ?= build-release
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
WEB_DEPS ?= build-web-deps
WEB_BUILD ?= build-web
WEB_OUT ?= build/web
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
FUZZ_SECONDS ?= 60
MONKEY_FRAMES ?= 100000
SOAK_MINUTES ?= 60

.PHONY: all deps play test build-test configure-play build-play build-game install deb bench demo assets clean web serve-web \
	web-test web-bench crash fuzz monkey soak

all: build-play

deps:
	@bash scripts/install-deps.sh

build-test: deps
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DRINGTOSS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)

configure-play: deps
	@cmake -S . -B $(BUILD_PLAY) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build-play: configure-play
	@cmake --build $(BUILD_PLAY) -j $(JOBS)

# Only the game and what it links (no tests, no benchmarks).
build-game: configure-play
	@cmake --build $(BUILD_PLAY) -j $(JOBS) --target ringtoss

test: build-test
	@cd $(BUILD_TEST) && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(JOBS)

play: build-game
	@bash scripts/play.sh $(BUILD_PLAY)/ringtoss $(ARGS)

install: build-game
	@cmake --install $(BUILD_PLAY) --prefix $(PREFIX)

deb: build-game
	@cd $(BUILD_PLAY) && cpack -G DEB

bench: build-play
	@for b in $(BUILD_PLAY)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

demo: build-game
	@bash scripts/demo.sh $(BUILD_PLAY)/ringtoss docs/demo

web:
	@bash scripts/web/install-tools.sh
	@bash scripts/web/build-deps.sh $(WEB_DEPS)
	@bash scripts/web/build-game.sh $(WEB_DEPS) $(WEB_BUILD) $(WEB_OUT)

serve-web: web
	@echo "Ring Toss on http://$(WEB_HOST):$(WEB_PORT)/ (Ctrl-C stops it)"
	@python3 scripts/web/page_server.py $(WEB_OUT) $(WEB_HOST) $(WEB_PORT)

web-test: web
	@python3 scripts/web/web-test.py $(WEB_OUT)

# The frame part draws the game's own frame again on a plain WebGL page built beside it.
web-bench: web
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) --target ringtoss_replay_web -j $(JOBS)
	@python3 bench/web/page_bench.py $(WEB_OUT) 3 $(WEB_BUILD)

crash: build-play
	@$(BUILD_PLAY)/bench/bench_crash

fuzz:
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh build-fuzz

monkey: build-test
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 RINGTOSS_MONKEY_FRAMES=$(MONKEY_FRAMES) \
		$(BUILD_TEST)/tests/test_app --gtest_filter='MonkeyTest.*'

soak: build-test build-play
	@SOAK_MINUTES=$(SOAK_MINUTES) bash scripts/soak.sh $(BUILD_TEST) $(BUILD_PLAY)

assets:
	@bash tools/make-assets.sh build-tools

clean:
	rm -rf $(BUILD_TEST) $(BUILD_PLAY)
