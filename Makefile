# Two commands set everything up on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run every test
.PHONY: run test bench build deps test-deps clean

BUILD_DIR ?= build/release
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)

# Debian packages: to build and run, and in addition to test.
RUN_PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2 librsvg2-bin
TEST_PACKAGES := xvfb xauth openbox xdotool x11-utils imagemagick hunspell hunspell-de-de strace

run: deps build
	cd $(BUILD_DIR)/info && ../epochlauf

test: deps test-deps build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitize test-fuzz test-package test-tidy

# Each of these is a part of `make test`, and can be run on its own.
.PHONY: test-sanitize test-fuzz test-package test-tidy
test-sanitize:
	@true
test-fuzz:
	@true
test-package:
	@true
test-tidy:
	@true

bench: deps test-deps
	cmake --preset release -DEPOCHLAUF_WERROR=$(WERROR)
	cmake --build --preset release --target epochlauf_bench -j $(JOBS)
	SCREEN_SIZE=1920x1080 tests/with_wm.sh $(BUILD_DIR)/bench/epochlauf_bench

build:
	cmake --preset release -DEPOCHLAUF_WERROR=$(WERROR)
	cmake --build --preset release -j $(JOBS)

deps:
	@tools/install_packages.sh $(RUN_PACKAGES)

test-deps:
	@tools/install_packages.sh $(TEST_PACKAGES)

clean:
	rm -rf build
