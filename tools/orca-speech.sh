#!/usr/bin/env bash
# Runs a program under a real screen reader (Orca) on a private Xvfb and
# prints what the reader speaks. Usage: orca-speech.sh PROGRAM [ARGS...]
# Everything runs in a private session; only processes started here are stopped.
set -uo pipefail
work=$(mktemp -d /tmp/orca-speech.XXXXXX)
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Without a sound device speech-dispatcher aborts; the null driver keeps it alive.
printf 'default_driver=null\n' > "$HOME/.libao"
pids=()
# Each started process and the helpers it started (the accessibility bus runs
# its own D-Bus daemon); Orca may ignore SIGTERM, hence SIGKILL.
stop() {
  for p in "${pids[@]}"; do
    for child in $(pgrep -P "$p"); do kill -9 "$child" 2>/dev/null; done
    kill -9 "$p" 2>/dev/null
  done
}
trap stop EXIT

# shellcheck source=private-x.sh
source "$(dirname "$0")/private-x.sh"
private_x "$work/xvfb.log" || exit 1
pids+=("$private_x_pid")

dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --nofork --nopidfile >"$work/dbus.log" 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
sleep 0.5
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
speech-dispatcher -s -t 0 >"$work/speechd.log" 2>&1 &
pids+=($!)
if command -v openbox >/dev/null; then
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
fi
sleep 1
# A private copy of the reader under another process name (so that it does
# not meet any other reader of the same user) with a line-buffered debug log.
sed -e "s/setProcessName('orca')/setProcessName('a1reader')/" \
    -e "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" /usr/bin/orca > "$work/a1reader"
/usr/bin/python3 "$work/a1reader" --debug --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
pids+=($!)
sleep 6
QT_QPA_PLATFORM=xcb "$@"
sleep 3
# An utterance of several lines goes on until the line that closes it.
awk '/SPEECH OUTPUT/ { speaking = 1 } speaking { print } /established.: (True|False)\}$/ { speaking = 0 }' "$work/orca.log"
echo "(logs in $work)"
