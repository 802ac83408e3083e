#!/usr/bin/env python3
"""The game's windows as a window manager frames them, and closed as a person closes them.

Under openbox, every window is asked what the window manager was told (xprop): the main window
has a fixed size, so it offers no maximise; the help window, the cheat window and the editor's
warning are fixed-size dialogs of the main window, left out of the task bar. The help and cheat
windows are closed by their close boxes, after which the arrow keys walk the figure again, and
at last the game is closed by the main window's close box and must end with exit status 0 (in
the sanitizer run, that is also where its leak check runs).

Openbox draws a minimise button on every window and a maximise button, disabled, on windows
that cannot be maximised, whatever they ask for: what it offers is in _NET_WM_ALLOWED_ACTIONS.

    frames_e2e.py --glimbo BUILT_EXECUTABLE --artifacts FOLDER_FOR_SCREENSHOTS
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import StepFailed, play_main  # noqa: E402
from glimboui import (CHEAT, HELP, MAIN_SIZE, PLAYER, at, close_warning,  # noqa: E402
                      enter_edit_mode, make_program_folder, start_game, start_level,
                      wait_player_at)

PACK = "Frames"
START = 21
LEVEL = {START: PLAYER}

MAXIMISE = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")


def told(session, win):
    """What the window manager reads of the window, and what it answered."""
    names = ["_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR", "_NET_WM_STATE",
             "_NET_WM_ALLOWED_ACTIONS", "WM_NORMAL_HINTS", "_NET_FRAME_EXTENTS"]
    text = session._run(["xprop", "-id", win["id"]] + names).stdout

    def atoms(name):
        found = re.search(r"^%s\(ATOM\) = (.*)$" % name, text, re.M)
        return [a.strip() for a in found.group(1).split(",") if a.strip()] if found else []

    def size(which):
        # xprop's line for the size hints the game set: "program ... minimum size: W by H".
        found = re.search(r"program \w+ %s size: (\d+) by (\d+)" % which, text)
        return (int(found.group(1)), int(found.group(2))) if found else None

    transient = re.search(r"^WM_TRANSIENT_FOR\(WINDOW\): window id # (0x[0-9a-f]+)", text, re.M)
    extents = re.search(r"^_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+)",
                        text, re.M)
    return dict(types=atoms("_NET_WM_WINDOW_TYPE"), state=atoms("_NET_WM_STATE"),
                allowed=atoms("_NET_WM_ALLOWED_ACTIONS"),
                transient_for=int(transient.group(1), 16) if transient else None,
                min=size("minimum"), max=size("maximum"),
                frame=tuple(int(v) for v in extents.groups()) if extents else None,
                text=text)


def expect(condition, what, props):
    if not condition:
        raise StepFailed("%s; the window manager was told:\n%s" % (what, props["text"]))


def expect_main_window(session, main):
    props = told(session, main)
    expect(props["types"][:1] == ["_NET_WM_WINDOW_TYPE_NORMAL"], "the main window is no normal "
           "window", props)
    expect(props["min"] == props["max"] == MAIN_SIZE, "the main window's size is not fixed at "
           "%d x %d" % MAIN_SIZE, props)
    expect(not set(MAXIMISE) & set(props["allowed"]), "the main window can be maximised", props)
    expect("_NET_WM_ACTION_MINIMIZE" in props["allowed"], "the main window can't be minimised",
           props)
    expect("_NET_WM_STATE_SKIP_TASKBAR" not in props["state"], "the main window is left out of "
           "the task bar", props)


def expect_dialog(session, win, main, what):
    props = told(session, win)
    expect(props["types"][:1] == ["_NET_WM_WINDOW_TYPE_DIALOG"], what + " is no dialog", props)
    expect(props["transient_for"] == int(main["id"]), what + " is not a dialog of the main "
           "window", props)
    expect(props["min"] is not None and props["min"] == props["max"] == (win["w"], win["h"]),
           "the size of %s is not fixed" % what, props)
    expect(not set(MAXIMISE + ("_NET_WM_ACTION_RESIZE",)) & set(props["allowed"]),
           what + " can be maximised or resized", props)
    expect("_NET_WM_ACTION_CLOSE" in props["allowed"], what + " has no close box", props)
    for state in ("_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"):
        expect(state in props["state"], "%s is in the task bar (no %s)" % (what, state), props)
    return props


def press_close_box(session, win, props):
    """A press on the close box, the rightmost button of the title bar openbox draws."""
    _left, right, top, _bottom = props["frame"]
    session.press(win["x"] + win["w"] + right - top // 2, win["y"] - top // 2, hold=0.12)


def play(session, glimbo):
    session.step("making the program folder with the %s pack" % PACK)
    folder = make_program_folder(session.tmp, glimbo, PACK, [("Open frames", LEVEL)])
    session.step("starting Xvfb and openbox")
    session.start_x()
    session.start_window_manager()
    game, main = start_game(session, folder)

    session.step("asking what the main window told the window manager")
    expect_main_window(session, main)
    start_level(session, main, 1, 0)
    wait_player_at(session, main, START, "the level loaded")

    session.step("opening Help: a fixed dialog of the main window, out of the task bar")
    session.press(*at(main, HELP), hold=0.12)
    helpwin = session.wait_window("^Help$", "the help window")
    props = expect_dialog(session, helpwin, main, "the help window")
    session.step("closing the help window by its close box")
    press_close_box(session, helpwin, props)
    session.wait_window_gone(helpwin, "the help window to close by its close box")

    # Closed by its close box, the cheat window left the focus timer stopped: the arrow keys
    # walked the keyboard focus over the buttons and the figure stood still.
    session.step("opening Cheat, then closing it by its close box")
    session.press(*at(main, CHEAT), hold=0.12)
    cheat = session.wait_window("^Cheat$", "the cheat window")
    props = expect_dialog(session, cheat, main, "the cheat window")
    session.wait_focus(cheat, "the cheat window")
    session.type_text("qxfuel")
    press_close_box(session, cheat, props)
    session.wait_window_gone(cheat, "the cheat window to close by its close box")
    session.wait_focus(main, "the main window after the cheat window")
    session.tap("Right")
    wait_player_at(session, main, START + 1, "the arrow key walking the figure after the close "
                   "box")

    session.step("switching to Edit Mode: the warning is a fixed dialog too")
    warning = enter_edit_mode(session, main, 0.12)
    expect_dialog(session, warning, main, "the editor's warning")
    close_warning(session, warning)

    session.step("closing the game by the main window's close box")
    press_close_box(session, main, told(session, main))
    session.wait_ended(game, "the game to end after its close box")
    if game.returncode != 0:
        with open(os.path.join(session.tmp, "glimbo.log"), errors="replace") as log:
            output = log.read()[-6000:]
        raise StepFailed("the game ended with exit status %d; its output:\n%s"
                         % (game.returncode, output))


def main():
    return play_main("frames", __doc__, play)


if __name__ == "__main__":
    sys.exit(main())
