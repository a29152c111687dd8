# Thin front door over scripts/setup.sh, CMake and CTest.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all setup build run test bench asan tsan clean format

all: build

setup:
	@bash scripts/setup.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the game and what it links: the tests and benchmarks wait for `make test` / `make bench`.
run: setup $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target dunvale
	bash scripts/run.sh $(BUILD_DIR)/dunvale $(ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 300 -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

asan: setup
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUNVALE_SANITIZE=address
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure --timeout 300 -j $(JOBS)

tsan: setup
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUNVALE_SANITIZE=thread -DDUNVALE_BENCH=OFF
	cmake --build build-tsan -j $(JOBS)
	ctest --test-dir build-tsan --output-on-failure --timeout 300 -j $(JOBS) -L threads

format:
	find engine platform sdk game match app tests bench tools -name '*.cpp' -o -name '*.hpp' 2>/dev/null | xargs -r clang-format -i

clean:
	rm -rf build build-asan build-tsan
