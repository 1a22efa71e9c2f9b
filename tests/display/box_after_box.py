#!/usr/bin/python3
# A checkpoint box followed by "GAME START !", round after round, as a screen
# reader receives them through AT-SPI: started with Ctrl+N, each box answered
# with Return, the game stopped from its menu by keyboard.
#
# A reader reads a box in full when the box's window is activated with its
# text already in it and keeps the keyboard until it is answered; when
# another window of the game (the main window, given the keyboard back by the
# box before) is activated in between, the reader leaves the box for that
# window and, when the box gets the keyboard again, hears only its button.
# So each box must be activated exactly once, with its text, and no other
# window of the game may be activated from then until it is answered.
#
# Run by box-after-box.sh, which starts the desktop and the game.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ROUNDS = int(os.environ.get("BOX_ROUNDS", "20"))
ANSWER_AFTER_MS = 500     # as a player answers once the box is read
ROUND_TIMEOUT_MS = 40000

TEXTS = ["第１のチェックポイントは", "GAME START !"]

state = {"round": 0, "events": [], "answering": set(), "failures": [], "done": False}


def log(*words):
    print("box-after-box:", *words, flush=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=False)


def is_box(accessible):
    return accessible.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)


def box_text(box):
    labels = []
    for child in box:
        if child is not None and child.getRole() == pyatspi.ROLE_LABEL and child.name:
            labels.append(child.name.replace("\n", " "))
    return " / ".join(labels)


def window_of(accessible):
    while accessible is not None and accessible.getRole() not in (
            pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME):
        accessible = accessible.parent
    return accessible


def on_event(event):
    try:
        if event.host_application.name != "dalvo" or state["round"] == 0:
            return
        source = event.source
        if event.type == "window:activate":
            entry = ("activate", source.getRoleName(), source.name, box_text(source) if is_box(source) else "")
            state["events"].append(entry)
            if is_box(source):
                answer_later(source)
        elif event.type.startswith("object:state-changed:focused") and event.detail1:
            window = window_of(source)
            state["events"].append(("focus", source.getRoleName(), source.name,
                                    window.getRoleName() if window is not None else ""))
            # A box the reader was never brought to is answered all the same,
            # so that the rounds go on and the fault is seen.
            if window is not None and is_box(window):
                GLib.timeout_add(3000, lambda: answer_later(window) and False)
    except Exception as error:  # an object gone while its event was on the way
        state["events"].append(("gone", type(error).__name__, "", ""))


def answer_later(box):
    key = hash(box)
    if key in state["answering"]:
        return False
    state["answering"].add(key)

    def answer():
        state["events"].append(("answer", "", "", ""))
        keys("Return")
        return False
    GLib.timeout_add(ANSWER_AFTER_MS, answer)
    return False


# The round's events as the reader met them: each box activated once, with
# its text, and nothing else activated until it was answered.
def judge(round_number, events):
    activations = [e for e in events if e[0] == "activate" and e[1] in ("alert", "dialog")]
    texts = [e[3] for e in activations]
    fault = None
    if len(activations) != 2:
        fault = "%d box activations" % len(activations)
    elif not all(expected in text for expected, text in zip(TEXTS, texts)):
        fault = "box texts %s" % texts
    else:
        waiting = False
        for e in events:
            if e[0] == "activate":
                if waiting:
                    fault = "%s %s activated before the box was answered" % (e[1], e[2])
                    break
                waiting = e[1] in ("alert", "dialog")
            elif e[0] == "answer":
                waiting = False
    if fault:
        state["failures"].append(round_number)
        log("round", round_number, "FAILED:", fault)
        for e in events:
            log("   ", *e)
    else:
        log("round", round_number, "two boxes read in full:", " | ".join(texts))
        if os.environ.get("BOX_VERBOSE"):
            for e in events:
                log("   ", *e)


def start_round():
    state["round"] += 1
    state["events"] = []
    state["answering"] = set()
    number = state["round"]
    log("round", number)
    keys("ctrl+n")

    def check():
        if state["round"] != number:
            return False
        events = state["events"]
        answers = [i for i, e in enumerate(events) if e[0] == "answer"]
        frame_back = len(answers) >= 2 and any(
            e[:2] == ("activate", "frame") for e in events[answers[1]:])
        if frame_back:
            finish_round(number)
            return False
        return True

    GLib.timeout_add(200, check)

    def too_long():
        if state["round"] == number and not state.get("finished_%d" % number):
            finish_round(number)
        return False
    GLib.timeout_add(ROUND_TIMEOUT_MS, too_long)
    return False


def finish_round(number):
    if state.get("finished_%d" % number):
        return
    state["finished_%d" % number] = True
    # What is still on its way arrives first.
    def settle():
        judge(number, list(state["events"]))
        # ゲーム中止: the game menu is the second title; its first entry is
        # disabled while a game runs.
        keys("alt")
        time.sleep(0.5)
        keys("Right", "Down")
        time.sleep(0.5)
        keys("Return")
        if number >= ROUNDS:
            GLib.timeout_add(1500, stop)
        else:
            GLib.timeout_add(1500, start_round)
        return False
    GLib.timeout_add(500, settle)


def stop():
    pyatspi.Registry.stop()
    return False


def game_ready():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "dalvo":
            for window in app:
                if window is not None and window.getRole() == pyatspi.ROLE_FRAME and \
                        window.getState().contains(pyatspi.STATE_ACTIVE):
                    return True
    return False


def main():
    deadline = time.time() + 60
    while not game_ready():
        if time.time() > deadline:
            log("the game's main window never became active")
            return 2
        time.sleep(0.3)
    time.sleep(1)
    for kind in ("window:activate", "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.timeout_add(500, start_round)
    pyatspi.Registry.start()
    log(ROUNDS - len(state["failures"]), "of", ROUNDS, "rounds read both boxes in full")
    return 1 if state["failures"] or state["round"] < ROUNDS else 0


if __name__ == "__main__":
    sys.exit(main())
