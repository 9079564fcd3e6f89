#!/usr/bin/env bash
# Writes the promotion server's fixture clips (real MP4 files with known frame colours) with
# the clip writer the tests share. Run from the repository after a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target write-fixture-clips -j 5
build/release/tests/fixtureclips/write-fixture-clips server/fixtures/files
