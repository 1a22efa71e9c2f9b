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
# shellcheck source=../tools/private-x.sh
source "$here/tools/private-x.sh"

# Prints the peak in KiB of one run of the program, once its window titled
# $1 is on the screen.
peak_once() {
  local title="$1"
  shift
  private_x
  mkdir -p "$work/config"
  rm -f "$work/pid"
  # The shell notes its own process id, then becomes the program.
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
    /usr/bin/time -v -o "$work/time" sh -c 'echo $$ > "$0"; exec "$@"' "$work/pid" "$@" >/dev/null 2>&1 &
  local timer=$!
  timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" >/dev/null
  sleep 1
  kill -TERM "$(cat "$work/pid")"
  wait "$timer" || true
  stop_private_x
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
game="$(peak 迷路 "$build/bin/dalvo")"
awk -v r="$reference" -v g="$game" 'BEGIN {
  printf "reference window: %.1f MiB\ngame:             %.1f MiB\nratio:            %.3f\n", r / 1024, g / 1024, g / r
}'
