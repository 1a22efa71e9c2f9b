#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/build.sh"
# The build's help, which an installed game finds in its own data folder.
DALVO_HELP_DIR="$here/build/help" exec "$here/build/ui/dalvo"
