#!/usr/bin/env bash
# Writes the promotion benches of the development host: the sample clip of
# content/dev/StreamingAssets (with the clip writer the tests share), then the scenes and
# pictures. Run from the repository after a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target write-sample-clip -j 5
mkdir -p content/dev/StreamingAssets
build/release/tests/fixtureclips/write-sample-clip content/dev/StreamingAssets/demo_clip.mp4
python3 scripts/make_promotion_demos.py
