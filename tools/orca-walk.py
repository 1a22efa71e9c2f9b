#!/usr/bin/python3
# Plays one game of 5 x 5 with one checkpoint by keyboard alone, as a blind
# player would, for tools/orca-speech.sh to hear:
#   tools/orca-speech.sh /usr/bin/python3 tools/orca-walk.py build/ui/dalvo
# The way through is read from the depth dump and the checkpoint from the
# message panel, through the accessibility interface; nothing else is asked
# of the game. Keys go through xdotool: Alt and the arrows for the menus,
# Return for the message boxes, the arrows to turn and Space to step. The game
# may speak Japanese or English (LANGUAGE=en); the names are read in either.
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

PAUSE = float(os.environ.get("WALK_PAUSE", "2.0"))


def log(*words):
    print("walk:", *words, flush=True)


def key(*keys, pause=PAUSE):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=False)
    time.sleep(pause)


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "dalvo":
            return app
    return None


def wait_for(test, seconds, what):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            found = test()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit("walk: no " + what)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def open_box():
    app = game_app()
    if app is None:
        return None
    for window in app:
        if window is not None and window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) \
                and showing(window):
            return window
    return None


def answer_box(seconds=10):
    box = wait_for(open_box, seconds, "message box")
    labels = []
    for child in box:
        if child is not None and child.getRole() == pyatspi.ROLE_LABEL and child.name:
            labels.append(child.name)
    log("box:", " / ".join(labels).replace("\n", " "))
    # A player hears the box out before answering it.
    time.sleep(PAUSE)
    key("Return")

    def gone():
        try:
            return not showing(box)
        except Exception:
            return True
    wait_for(gone, 10, "box closing")


# The printed text of a panel (the message panel's caption has the same name).
def text_of(name):
    app = game_app()
    for found in pyatspi.findAllDescendants(app, lambda o: o is not None and o.name == name):
        try:
            text = found.queryText()
        except NotImplementedError:
            continue
        if text.characterCount > 0 and found.getRole() != pyatspi.ROLE_LABEL:
            return text.getText(0, text.characterCount)
    raise SystemExit("walk: no text on " + name)


def route_from(dump):
    depths = [[int(v) for v in line.split()] for line in dump.splitlines() if line.strip()]
    where = {}
    for y, row in enumerate(depths, start=1):
        for x, depth in enumerate(row, start=1):
            if depth > 0:
                where[depth] = (x, y)
    cells = []
    depth = 1
    while depth in where:
        cells.append(where[depth])
        depth += 1
    return cells


# The key that turns from a heading to another.
TURNS = {
    "N": {"N": "Up", "S": "Down", "W": "Left", "E": "Right"},
    "S": {"S": "Up", "N": "Down", "E": "Left", "W": "Right"},
    "W": {"W": "Up", "E": "Down", "S": "Left", "N": "Right"},
    "E": {"E": "Up", "W": "Down", "N": "Left", "S": "Right"},
}


def direction(a, b):
    if b[1] < a[1]:
        return "N"
    if b[1] > a[1]:
        return "S"
    return "W" if b[0] < a[0] else "E"


# The names the walk reads, in Japanese and in English.
WINDOW_TITLES = ("迷路", "Maze")
DEPTHS = {"ja": "深さの一覧", "en": "List of depths"}
MESSAGES = {"ja": "メッセージ", "en": "Messages"}


def main():
    game = sys.argv[1]
    # The game reads its settings from a folder of its own, so that the
    # player's own settings stay as they are.
    config = tempfile.mkdtemp(prefix="orca-walk.")
    with open(os.path.join(config, "TNV.ini"), "w") as settings:
        settings.write("[DALVO]\nXn=5\nYn=5\nPointKazu=1\nLdispFlag=1\n")
    player = subprocess.Popen([game], env=dict(os.environ, XDG_CONFIG_HOME=config))
    try:
        wait_for(lambda: game_app() and any(w is not None and w.name in WINDOW_TITLES and showing(w)
                                            and w.getRole() == pyatspi.ROLE_FRAME for w in game_app()),
                 30, "main window")
        time.sleep(3)
        log("ゲーム開始 with Alt and the arrows")
        key("alt", pause=1.0)
        key("Right", pause=1.0)
        key("Down", pause=1.0)
        key("Return")
        answer_box(20)  # the first checkpoint
        answer_box()    # GAME START !
        time.sleep(PAUSE)

        language = "en" if any(w is not None and w.name == "Maze" for w in game_app()) else "ja"
        cells = route_from(text_of(DEPTHS[language]))
        message = text_of(MESSAGES[language])
        checkpoint = tuple(int(v) for v in re.search(r"X=\s*(\d+): Y=\s*(\d+)", message).groups())
        log("route", cells, "checkpoint", checkpoint)

        heading = "E"
        cleared = False
        for a, b in zip(cells, cells[1:]):
            wanted = direction(a, b)
            if wanted != heading:
                key(TURNS[heading][wanted])
                heading = wanted
            key("space")
            if b == checkpoint and not cleared:
                answer_box()
                cleared = True
                time.sleep(PAUSE)
        if heading != "E":
            key(TURNS[heading]["E"])
        key("space")       # out of the open exit
        answer_box()       # GOAL !
        answer_box(90)     # after the replay: もう一度ゲームをするときは…
        time.sleep(PAUSE)

        log("終了 with Alt and the arrows")
        key("alt", pause=1.0)
        key("Down", pause=1.0)
        key("Return")
        answer_box()       # 迷路を終了します。
        player.wait(timeout=20)
        log("the game ended with", player.returncode)
    finally:
        if player.poll() is None:
            player.kill()
            player.wait()
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    main()
