# The two set-up commands: `make run` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
PRESET ?= dev
BIN = build/$(PRESET)/herdkeeper

PREFIX ?= /usr/local

.PHONY: run test deps build bench install package clean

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

clean:
	rm -rf build
