#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/build.sh"
exec "$here/build/ui/dalvo"
