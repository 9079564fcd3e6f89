#!/usr/bin/env bash
# Draws the screen pictures of tests/play/tour.txt again into tests/play/golden (640 x 360),
# the pictures the Screens tests compare a run with. Look at every picture before
# committing them: they are the reviewed look of the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target carpark -j "$(nproc)"
export MESA_SHADER_CACHE_DIR="$PWD/build/release/mesa-shader-cache"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/app/carpark --data-dir "$work/data" --script tests/play/tour.txt --seconds 60 --seed 1 \
  --screenshot-dir "$work/shots" --screenshot-size 640x360 >"$work/run.log" 2>&1 ||
  { tail -20 "$work/run.log"; exit 1; }
mkdir -p tests/play/golden
rm -f tests/play/golden/*.png
cp "$work"/shots/*.png tests/play/golden/
ls tests/play/golden
