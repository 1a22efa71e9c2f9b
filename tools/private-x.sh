# A private X server for the scripts that run the game on a screen of its own.
# Source it, then:
#   private_x [LOG]   starts Xvfb on a display number the server picks itself
#                     (-displayfd), waits until it takes connections, exports
#                     DISPLAY and sets private_x_pid; LOG gets the server's
#                     output (/dev/null unless given)
#   stop_private_x    stops that server again

private_x() {
  local log="${1:-/dev/null}" dir number=""
  dir="$(mktemp -d "${TMPDIR:-/tmp}/private-x.XXXXXX")"
  mkfifo "$dir/display"
  # The server writes its display number on descriptor 3 once it is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$log" 2>&1 &
  private_x_pid=$!
  read -r -t 30 number <"$dir/display" || true
  rm -rf "$dir"
  if [ -z "$number" ]; then
    echo "private-x.sh: Xvfb did not start" >&2
    stop_private_x
    return 1
  fi
  export DISPLAY=":$number"
}

stop_private_x() {
  if [ -n "${private_x_pid:-}" ]; then
    kill "$private_x_pid" 2>/dev/null || true
    wait "$private_x_pid" 2>/dev/null || true
    private_x_pid=""
  fi
}
