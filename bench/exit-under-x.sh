#!/usr/bin/env bash
# The end of the real game on an X server, with a settings file that holds the
# game's section beside a foreign section of about 50 MB: the time from the
# window system's close request (what the title bar's close button sends; the
# exit command ends the same way after its confirmation) until the main window
# is unmapped, and until the program has ended.
#
#   bash bench/exit-under-x.sh [PROGRAM] [MEGABYTES] [ROUNDS]
#
# Needs xvfb, xdotool and libx11-dev (for the small X client that closes the
# window and watches it go). Not one of the tests.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$here/build/bin/dalvo}"
megabytes="${2:-50}"
rounds="${3:-3}"
for tool in Xvfb xdotool cc; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

# shellcheck source=../tools/private-x.sh
source "$here/tools/private-x.sh"
work="$(mktemp -d)"
cleanup() {
    stop_private_x
    rm -rf "$work"
}
trap cleanup EXIT

# Sends WM_DELETE_WINDOW to the window and reports, in milliseconds, when the
# window was unmapped.
cat >"$work/closer.c" <<'EOF'
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(NULL);
    if (!display || argc != 2)
        return 2;
    Window window = (Window)strtoul(argv[1], NULL, 0);
    XSelectInput(display, window, StructureNotifyMask);
    XEvent message = {0};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    message.xclient.data.l[1] = CurrentTime;
    XSync(display, False);
    const double start = now();
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == UnmapNotify || event.type == DestroyNotify) {
            printf("%.1f\n", now() - start);
            return 0;
        }
    }
}
EOF
cc -O2 -o "$work/closer" "$work/closer.c" -lX11

python3 - "$work/config/TNV.ini" "$megabytes" <<'EOF'
import os, sys
path, megabytes = sys.argv[1], int(sys.argv[2])
os.makedirs(os.path.dirname(path), exist_ok=True)
with open(path, "w") as f:
    f.write("[DALVO]\nXn=20\nYn=20\nSepFlag=2\nColorFlag=3\nLdispFlag=1\nPointKazu=4\n\n[Foreign]\n")
    line, size, key = "v" * 88, 0, 0
    while size < megabytes * 1000 * 1000:
        text = "key%07d=%s\n" % (key, line)
        f.write(text)
        size += len(text)
        key += 1
EOF
cp "$work/config/TNV.ini" "$work/original.ini"

private_x

echo "program: $program"
echo "settings file: $(stat -c %s "$work/original.ini") bytes"
for round in $(seq "$rounds"); do
    cp "$work/original.ini" "$work/config/TNV.ini"
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    game=$!
    window="$(xdotool search --sync --onlyvisible --name '^迷路$' | head -1)"
    sleep 0.5
    start=$(date +%s%N)
    hidden="$("$work/closer" "$window")"
    wait "$game"
    end=$(date +%s%N)
    echo "round $round: hidden after ${hidden} ms, ended after $(((end - start) / 1000000)) ms"
done
