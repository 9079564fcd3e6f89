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
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --test-dir "build/$preset" -j "$(nproc)" --output-on-failure "$@"
