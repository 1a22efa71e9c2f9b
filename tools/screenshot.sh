#!/usr/bin/env bash
# Takes a picture of the main window during a game; the usage text below says how.
set -euo pipefail

if [ $# -lt 1 ]; then
  cat <<'EOF'
Takes a picture of the main window during a game, on a private Xvfb without
a window manager: the game is started with Ctrl+N, its boxes are answered with
Return and a few steps are walked, all from the keyboard.

  tools/screenshot.sh OUT.png [NAME=VALUE...]

The NAME=VALUE pairs go into the game's environment, for instance
QT_STYLE_OVERRIDE=Adwaita-Dark or QT_SCALE_FACTOR=1.5. DALVO names the
program (build/bin/dalvo by default).
EOF
  exit 2
fi
out=$1
shift
here="$(cd "$(dirname "$0")/.." && pwd)"
game=${DALVO:-$here/build/bin/dalvo}
for tool in Xvfb xdotool /usr/bin/import; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is not installed" >&2; exit 1; }
done

# shellcheck source=private-x.sh
source "$here/tools/private-x.sh"
work=$(mktemp -d)
game_pid=""
finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  stop_private_x
  rm -rf "$work"
}
trap finish EXIT

private_x

mkdir -p "$work/config"
env XDG_CONFIG_HOME="$work/config" "$@" "$game" >/dev/null 2>&1 &
game_pid=$!

# The main window: the widest window titled 迷路 (Maze in English), once the splash has gone.
main_window() {
  local best="" width=0 id w
  for id in $(xdotool search --onlyvisible --name '^(迷路|Maze)$' 2>/dev/null); do
    w=$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')
    if [ "${w:-0}" -gt "$width" ]; then best=$id; width=$w; fi
  done
  echo "$best"
}
window=""
for _ in $(seq 150); do
  window=$(main_window)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "screenshot.sh: the main window did not come up" >&2; exit 1; }
sleep 0.5

key() { xdotool key "$@"; sleep 0.4; }
key ctrl+n
# GAME START ! and the first checkpoint; Return on the game's window does nothing.
for _ in 1 2 3 4; do key Return; done
# A few steps where the corridors allow, with Shift and the arrows.
for k in shift+Up shift+Right shift+Up shift+Left shift+Up shift+Right; do
  key "$k"
  key Return
done
sleep 1.2
/usr/bin/import -window "$window" "$out"
echo "$out"
