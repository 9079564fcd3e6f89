#!/usr/bin/env bash
# Set up, configure, build and run every test suite.
#   scripts/test.sh                    all suites, optimised build
#   scripts/test.sh --preset asan      all suites under the sanitizers
#   scripts/test.sh -R engine_core     one suite (any further arguments go to ctest)
set -euo pipefail
cd "$(dirname "$0")/.."

preset=release
if [ "${1:-}" = "--preset" ]; then preset="$2"; shift 2; fi

bash scripts/setup.sh
# Mesa compiles the drawing shaders once into this cache, kept with the build.
export MESA_SHADER_CACHE_DIR="$PWD/build/$preset/mesa-shader-cache"
# Leak checks stay on for the game's code; what the GL driver itself keeps is listed, each
# entry with its reason, in the suppression file. The report of used suppressions stays off:
# it would land in the game's own output, which the screenshot tests compare run to run.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --test-dir "build/$preset" -j "$(nproc)" --output-on-failure "$@"
