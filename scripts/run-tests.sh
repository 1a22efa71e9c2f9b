#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds the game a second time with
# the address and undefined-behaviour sanitizers and the checks of impossible
# states (build-san/) and runs every test again there. Ends with the test
# runner's summary of that second run. DALVO_JOBS sets the parallel jobs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${DALVO_JOBS:-$(nproc)}"

bash "$here/scripts/build.sh"
cd "$here/build"
ctest --output-on-failure -j"$jobs"

echo "== the same tests under the address and undefined-behaviour sanitizers"
cmake -S "$here" -B "$here/build-san" -DCMAKE_BUILD_TYPE=Debug -DDALVO_SANITIZE=ON \
    -DDALVO_BENCHMARKS=OFF ${DALVO_CMAKE_ARGS:-}
cmake --build "$here/build-san" -j"$jobs"
cd "$here/build-san"
ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    ctest --output-on-failure -j"$jobs"
