# futsal: make run | make test | make bench | make test-asan | make web | make serve | make test-web
# Every target installs missing Debian packages first, then configures and builds.

BUILD      ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
PORT       ?= 8080

.PHONY: all deps configure build run test bench test-asan web serve test-web clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/futsal $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.2 || true; done

# Sanitizer run: AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer; any report fails
# the test it comes from. scripts/lsan.supp names the leaks of system libraries we cannot fix. The
# windowed tests run in a second pass without leak detection: Mesa's GL driver is unloaded before
# the leak check and its allocations can no longer be told from ours (memory errors still count).
# alloc_dealloc_mismatch is off: g++ 12's std::stable_sort frees its temporary buffer with a call the
# sanitizer pairs wrongly with the operator new that made it (a report from inside the standard
# library on every stable sort, none from our code).
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:check_initialization_order=1:alloc_dealloc_mismatch=0 \
               LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
               UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
WINDOW_TESTS = window_smoke|window_screenshot|_in_window

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUTSAL_SANITIZE=ON -DFUTSAL_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 1200 -E '$(WINDOW_TESTS)'
	cd $(ASAN_BUILD) && $(SANITIZE_ENV) ASAN_OPTIONS=detect_leaks=0:alloc_dealloc_mismatch=0 ctest --output-on-failure --timeout 1200 -R '$(WINDOW_TESTS)'

# The browser build (scripts/build-web.sh): the libraries from Debian's sources with emscripten,
# cached outside the tree ($$FUTSAL_WEB_CACHE, else ~/.cache/futsal-web), then the page in $(WEB_BUILD)/.
web:
	JOBS=$(JOBS) FUTSAL_WEB_OUT=$(CURDIR)/$(WEB_BUILD) bash scripts/build-web.sh

# The page for a person to open, on this machine only.
serve: web
	python3 scripts/page_server.py $(WEB_BUILD) --port $(PORT)

# Headless Chromium on the page (tests/web/page_test.py); the desktop's look check judges its
# screenshot, which is kept with the sim JSON in $(WEB_BUILD)/test-out/.
test-web: build web
	python3 tests/web/page_test.py $(WEB_BUILD) --look-check $(BUILD)/tests/scenes/test_scenes --out $(WEB_BUILD)/test-out

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)
