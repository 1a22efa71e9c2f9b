#!/usr/bin/python3
# Plays one game by keyboard alone, as a blind player would, for
# tools/orca-speech.sh to hear, then starts a second game and stops it:
#   tools/orca-speech.sh /usr/bin/python3 tools/orca-walk.py build/bin/dalvo
# WALK_SIZE (5) and WALK_POINTS (1) set the maze's side and its checkpoints.
# On the way it asks for the status again (Up), steps into a wall and stops
# the second game from the menu, so that each of these is heard.
# WALK_ROUNDS=N plays no game: it starts and stops N games in a row, each
# with its two boxes (the first checkpoint, then "GAME START !").
# The walls are read from the wall dump and each checkpoint from the box that
# announces it, through the accessibility interface; nothing else is asked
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
SIZE = int(os.environ.get("WALK_SIZE", "5"))
POINTS = int(os.environ.get("WALK_POINTS", "1"))
ROUNDS = int(os.environ.get("WALK_ROUNDS", "0"))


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
    return answer(box)


def answer(box):
    labels = []
    for child in box:
        if child is not None and child.getRole() == pyatspi.ROLE_LABEL and child.name:
            labels.append(child.name)
    text = " / ".join(labels).replace("\n", " ")
    log("box:", text)
    # A player hears the box out before answering it.
    time.sleep(PAUSE)
    key("Return")

    def gone():
        try:
            return not showing(box)
        except Exception:
            return True
    wait_for(gone, 10, "box closing")
    return text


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


# Each cell's walls: 1 on its east side, 2 on its south side.
def walls_from(dump):
    return [[int(v) for v in line.split()] for line in dump.splitlines() if line.strip()]


def neighbours(walls, cell):
    x, y = cell
    wall = lambda cx, cy: walls[cy - 1][cx - 1]
    if y > 1 and not wall(x, y - 1) & 2:
        yield (x, y - 1)
    if y < SIZE and not wall(x, y) & 2:
        yield (x, y + 1)
    if x > 1 and not wall(x - 1, y) & 1:
        yield (x - 1, y)
    if x < SIZE and not wall(x, y) & 1:
        yield (x + 1, y)


# The shortest way from one cell to another, both ends included.
def way(walls, start, goal):
    came = {start: None}
    todo = [start]
    while todo:
        cell = todo.pop(0)
        if cell == goal:
            break
        for next_cell in neighbours(walls, cell):
            if next_cell not in came:
                came[next_cell] = cell
                todo.append(next_cell)
    cells = [goal]
    while came[cells[-1]] is not None:
        cells.append(came[cells[-1]])
    return cells[::-1]


# The cell a checkpoint box names, or the exit cell once all are cleared.
def target_of(box_text):
    found = re.search(r"X=\s*(\d+): Y=\s*(\d+)", box_text)
    return (int(found.group(1)), int(found.group(2))) if found else (SIZE, SIZE)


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
WALLS = {"ja": "壁の一覧", "en": "List of walls"}


def start_game():
    log("ゲーム開始 with Alt and the arrows")
    key("alt", pause=1.0)
    key("Right", pause=1.0)
    key("Down", pause=1.0)
    key("Return")
    first = answer_box(20)  # the first checkpoint
    answer_box()            # GAME START !
    time.sleep(PAUSE)
    return first


def stop_game():
    log("ゲーム中止 with Alt and the arrows")
    key("alt", pause=1.0)
    key("Right", pause=1.0)
    key("Down", pause=1.0)
    key("Return")
    time.sleep(PAUSE)


def finish(player):
    log("終了 with Alt and the arrows")
    key("alt", pause=1.0)
    key("Down", pause=1.0)
    key("Return")
    answer_box()       # 迷路を終了します。
    player.wait(timeout=20)
    log("the game ended with", player.returncode)


def main():
    game = sys.argv[1]
    # The game reads its settings from a folder of its own, so that the
    # player's own settings stay as they are.
    config = tempfile.mkdtemp(prefix="orca-walk.")
    with open(os.path.join(config, "TNV.ini"), "w") as settings:
        settings.write("[DALVO]\nXn=%d\nYn=%d\nPointKazu=%d\nLdispFlag=1\n" % (SIZE, SIZE, POINTS))
    player = subprocess.Popen([game], env=dict(os.environ, XDG_CONFIG_HOME=config))
    try:
        wait_for(lambda: game_app() and any(w is not None and w.name in WINDOW_TITLES and showing(w)
                                            and w.getRole() == pyatspi.ROLE_FRAME for w in game_app()),
                 30, "main window")
        time.sleep(3)
        if ROUNDS > 0:
            for round in range(1, ROUNDS + 1):
                log("round", round)
                start_game()
                stop_game()
            finish(player)
            return
        target = target_of(start_game())
        language = "en" if any(w is not None and w.name == "Maze" for w in game_app()) else "ja"
        walls = walls_from(text_of(WALLS[language]))

        log("Up: the status once more")
        key("Up")
        log("Down, Space into the western edge, Down")
        key("Down")
        key("space")
        key("Down")
        log("Insert and KP_Enter twice: Orca reads the status bar")
        subprocess.run(["xdotool", "keydown", "Insert", "key", "--delay", "100", "KP_Enter", "KP_Enter",
                        "keyup", "Insert"], check=False)
        time.sleep(PAUSE)

        heading = "E"
        here = (1, 1)
        while True:
            log("on the way to", target)
            cells = way(walls, here, target)
            for a, b in zip(cells, cells[1:]):
                wanted = direction(a, b)
                if wanted != heading:
                    key(TURNS[heading][wanted])
                    heading = wanted
                log("step to", b)
                key("space")
            here = target
            box = open_box()
            if box is None:
                break  # at the open exit
            target = target_of(answer(box))
            time.sleep(PAUSE)
        if heading != "E":
            key(TURNS[heading]["E"])
        key("space")       # out of the open exit
        answer_box()       # GOAL !
        answer_box(120)    # after the replay: もう一度ゲームをするときは…
        time.sleep(PAUSE * 2)

        start_game()
        stop_game()
        finish(player)
    finally:
        if player.poll() is None:
            player.kill()
            player.wait()
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    main()
