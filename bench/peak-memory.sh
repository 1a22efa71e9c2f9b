#!/usr/bin/env bash
# Peak memory (maximum resident set size, by /usr/bin/time -v) of the game and
# of the reference window, each on its own private X server: the program is
# started, left for a second once its window is up, then stopped.
#   bash bench/peak-memory.sh [build folder] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
runs="${2:-5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Prints the peak in KiB of one run of the program, once its window titled
# $1 is on the screen.
peak_once() {
  local title="$1"
  shift
  local display=":$((100 + RANDOM % 800))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  local server=$!
  for _ in $(seq 50); do
    DISPLAY="$display" xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
  done
  mkdir -p "$work/config"
  rm -f "$work/pid"
  # The shell notes its own process id, then becomes the program.
  DISPLAY="$display" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
    /usr/bin/time -v -o "$work/time" sh -c 'echo $$ > "$0"; exec "$@"' "$work/pid" "$@" >/dev/null 2>&1 &
  local timer=$!
  DISPLAY="$display" timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" >/dev/null
  sleep 1
  kill -TERM "$(cat "$work/pid")"
  wait "$timer" || true
  kill "$server"
  wait "$server" 2>/dev/null || true
  awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time"
}

# The median of the runs, in KiB.
peak() {
  local samples=()
  for _ in $(seq "$runs"); do
    samples+=("$(peak_once "$@")")
  done
  printf '%s\n' "${samples[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

reference="$(peak reference "$build/bench/reference_window")"
game="$(peak 迷路 "$build/ui/dalvo")"
awk -v r="$reference" -v g="$game" 'BEGIN {
  printf "reference window: %.1f MiB\ngame:             %.1f MiB\nratio:            %.3f\n", r / 1024, g / 1024, g / r
}'
