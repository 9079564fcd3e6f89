#!/usr/bin/env bash
# Set up, build and run the game; every argument goes to the game (see carpark --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target carpark >/dev/null
exec build/release/app/carpark "$@"
