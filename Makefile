# The two set-up commands: `make run` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
PRESET ?= dev
BIN = build/$(PRESET)/herdkeeper

.PHONY: run test deps build bench clean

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

clean:
	rm -rf build
