#!/usr/bin/env bash
# Runs box_after_box.py against the game on a desktop of its own: a private
# Xvfb with a window manager (openbox, when installed), a session bus with the
# accessibility bus, and busy loops beside the game, so that the boxes meet a
# loaded machine. Usage: box-after-box.sh GAME [BUSY_LOOPS]
# Only the processes started here are stopped.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$1"
busy_loops="${2:-4}"
for tool in Xvfb xdotool dbus-daemon /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "box-after-box.sh: $tool is not installed" >&2
    exit 1
  fi
done
work=$(mktemp -d "${TMPDIR:-/tmp}/box-after-box.XXXXXX")
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Three checkpoints: the first one's box, then "GAME START !".
printf '[DALVO]\nPointKazu=3\n' > "$XDG_CONFIG_HOME/TNV.ini"
pids=()
stop() {
  for p in "${pids[@]}"; do
    for child in $(pgrep -P "$p"); do kill -9 "$child" 2>/dev/null; done
    kill -9 "$p" 2>/dev/null
    wait "$p" 2>/dev/null
  done
  rm -rf "$work"
}
trap stop EXIT

# shellcheck source=../../tools/private-x.sh
source "$here/../../tools/private-x.sh"
private_x "$work/xvfb.log" || exit 1
pids+=("$private_x_pid")
dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --nofork --nopidfile >/dev/null 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
sleep 0.5
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# A window manager gives a closed box's window the keyboard as a desktop does.
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
fi
for _ in $(seq "$busy_loops"); do
  sh -c 'while :; do :; done' &
  pids+=($!)
done
sleep 1
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.log" 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/box_after_box.py"
