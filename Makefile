# make run   installs what is missing, builds and starts Ferolan
# make test  installs what is missing, builds and runs the whole test suite, then checks the
#            program's reliability: the suite again under AddressSanitizer and
#            UndefinedBehaviorSanitizer, every fuzz target for a few seconds, and valgrind's
#            memcheck over sessions of the window (test-unit, test-sanitize, test-fuzz,
#            test-valgrind run these parts alone)
# make random-session [SEED=n] [ACTIONS=n]  a long random-input session of the window
# make update-translations  adds the sources' new texts to translations/ferolan_en.ts
# make format        rewrites the C++ sources as .clang-format says; check-format only checks
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
FUZZ_SECONDS ?= 15

# What every build of make's own carries beside CMAKE_FLAGS (see FEROLAN_LINE_TABLES).
SUITE_FLAGS = -DFEROLAN_LINE_TABLES=ON

# A new build folder is generated for Ninja where it is installed; one that exists keeps the
# generator it was made with.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,$(if $(shell command -v ninja),-G Ninja))

# Any sanitizer report ends the program with a failure. Leaks count too, except the one-time
# allocations of the libraries that scripts/lsan.supp names.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

.PHONY: all deps deps-kicad build run test test-unit test-sanitize test-fuzz test-valgrind random-session \
	update-translations format check-format clean

all: build

deps:
	@scripts/install-deps.sh

# KiCad for the tests that check the exported projects with kicad-cli; they skip without it.
deps-kicad:
	@scripts/install-deps.sh --kicad

build: deps
	cmake -S . -B $(BUILD) $(call generator,$(BUILD)) $(CMAKE_FLAGS) $(SUITE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)

test: test-unit test-sanitize test-fuzz test-valgrind

test-unit: build deps-kicad
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite a second time, built with the sanitizers by the same compiler (at -O1).
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) $(call generator,$(SANITIZE_BUILD)) $(CMAKE_FLAGS) $(SUITE_FLAGS) \
		-DFEROLAN_SANITIZE=ON -DFEROLAN_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# libFuzzer comes with clang: a clang build of the fuzz targets alone, with the sanitizers.
test-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) $(call generator,$(FUZZ_BUILD)) -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo $(SUITE_FLAGS) -DFEROLAN_SANITIZE=ON -DFEROLAN_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target ferolan_fuzzers
	$(SANITIZER_ENV) scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

test-valgrind: build
	tests/valgrind/run-memcheck.sh $(BUILD)

# A long session of random user actions on the window, outside the suite (which always runs
# the same short one): any seed (a new one when SEED is empty), any length. Qt Test stops a test
# function after five minutes; the session's length sets its limit instead: the five minutes
# and 2 ms an action on top, several times what an action takes.
SEED ?=
ACTIONS ?= 1000000
random-session: build
	QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/cmake/offscreen-desktop.json FEROLAN_RANDOM_SEED=$(SEED) \
		FEROLAN_RANDOM_ACTIONS=$(ACTIONS) QTEST_FUNCTION_TIMEOUT=$$((300000 + 2 * $(ACTIONS))) \
		$(BUILD)/tests/ui/tst_random_actions

update-translations: build
	cmake --build $(BUILD) --target update-translations

# clang-format over every C++ source of the repository (.clang-format at the top).
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

check-format: deps
	scripts/check-format.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
