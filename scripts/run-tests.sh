#!/usr/bin/env bash
# Sets up, builds and runs every test; ends with the test runner's summary.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/build.sh"
cd "$here/build"
ctest --output-on-failure -j"$(nproc)"
