# The two set-up commands: `make run` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
PRESET ?= dev
BIN = build/$(PRESET)/herdkeeper

PREFIX ?= /usr/local

.PHONY: run test deps build bench install package clean web web-run web-test

deps:
	./scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	$(BIN) $(ARGS)

test: build
	ctest --preset $(PRESET) --output-on-failure -j $(JOBS)

bench:
	$(MAKE) build PRESET=release
	for b in build/release/*_bench; do $$b; done

# A release build without the tests, installed under PREFIX (DESTDIR is honoured), or packed into
# build/package/herdkeeper_<version>_amd64.deb.
install:
	$(MAKE) build PRESET=package
	cmake --install build/package --prefix $(PREFIX)

package:
	$(MAKE) build PRESET=package
	cmake --build --preset package --target package

# The browser build: the game as WebAssembly in build/web (its libraries built once, cached outside the
# tree), served on 127.0.0.1, and checked in headless Chromium.
WEB_PORT ?= 8360

web:
	./scripts/install-deps --web
	cmake --preset web -DHK_WEB_DEPS="$$(./scripts/build-web-deps | tail -n 1)" >/dev/null
	cmake --build --preset web -j $(JOBS)

web-run: web
	node tests/web/serve.js build/web $(WEB_PORT)

web-test: web build
	./tests/web/run

clean:
	rm -rf build
