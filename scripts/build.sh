#!/usr/bin/env bash
# Installs what is missing, then configures and builds the game into build/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${DALVO_CMAKE_ARGS:-}
cmake --build "$here/build" -j"${DALVO_JOBS:-$(nproc)}"
