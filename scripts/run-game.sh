#!/usr/bin/env bash
# Sets up, builds and starts the game. The game is a window of a graphical
# desktop: without one there is nothing to start, so that is said first.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run-game.sh: the game needs a graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set);" >&2
  echo "run it from a terminal of the desktop, or use scripts/run-tests.sh to build and test only." >&2
  exit 1
fi
bash "$here/scripts/build.sh"
# The program finds the build's help beside it, as an installed one does.
exec "$here/build/bin/dalvo"
