#!/usr/bin/env python3
"""Plays the real game in its own X server as a player would, from the splash to a saved level.

A program folder of the test's own holds a copy of the game and a two-level pack. The test
closes the splash, starts level 1 from the New Game pop-up, walks through the door into
level 2 and through its door to the end of the pack ("You won!!!"), then paints walls in the
editor, saves the level through the save dialog and compares the file with what it painted.

    play_e2e.py --glimbo BUILT_EXECUTABLE --artifacts FOLDER_FOR_SCREENSHOTS
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import PATIENCE, StepFailed, play_main  # noqa: E402
from glimboui import (DOOR, EDIT_MODE, MAIN_SIZE, MESSAGE_SIZE, PALETTE, PLAYER,  # noqa: E402
                      SAVE, WALL, at, cell_centre, close_splash, level_bytes, start_level,
                      wait_player_at)

# The pack: in each level the player stands a few steps from a door. Level 2 is walked with
# other keys than level 1, so a game that stays on level 1 never finds the last door.
PACK = "E2E"
LEVEL_NAMES = ["Hall", "Cellar"]
LEVEL1 = {20: PLAYER, 23: DOOR}    # two steps right, the third into the door
LEVEL2 = {38: PLAYER, 92: DOOR}    # two steps down, the third into the door
PAINTED = [2, 19, 150, 271, 288]   # the top and left edges, the middle, both bottom corners
SAVE_NAME = "painted"              # no file of the folder starts with "p": no completion pops up


def make_program_folder(root, glimbo):
    folder = os.path.join(root, "program")
    os.makedirs(os.path.join(folder, PACK))
    shutil.copy2(glimbo, os.path.join(folder, "glimbo"))
    with open(os.path.join(folder, PACK + ".pak"), "wb") as f:
        f.write(b"".join(name.encode() + b"\r\n" for name in LEVEL_NAMES))
    for number, cells in ((1, LEVEL1), (2, LEVEL2)):
        with open(os.path.join(folder, PACK, "Level%d.lev" % number), "wb") as f:
            f.write(level_bytes(cells))
    return folder


def describe_difference(expected, actual):
    want, got = expected.split(b"\r\n"), actual.split(b"\r\n")
    if len(want) != len(got):
        return "the file has %d CR LF lines, expected %d" % (len(got) - 1, len(want) - 1)
    wrong = ["line %d: %r instead of %r" % (i + 1, g, w)
             for i, (w, g) in enumerate(zip(want, got)) if w != g]
    return "; ".join(wrong[:10]) or "the line ends differ (CR LF expected)"


def play(session, glimbo):
    session.step("making the program folder with the %s pack" % PACK)
    folder = make_program_folder(session.tmp, glimbo)

    session.step("starting Xvfb")
    session.start_x()
    session.step("starting the game on %s" % session.display)
    session.spawn([os.path.join(folder, "glimbo")], "glimbo", cwd=session.tmp)

    main = close_splash(session)
    wait_player_at(session, main, 1, "the empty board the game starts with")

    start_level(session, main, len(LEVEL_NAMES), 0)
    wait_player_at(session, main, 20, "level 1 loaded")

    session.step("walking right into the door of level 1")
    session.wait_focus(main, "the main window")
    for _ in range(2):
        session.key("Right")
    wait_player_at(session, main, 22, "two steps right")
    session.key("Right")
    wait_player_at(session, main, 38, "level 2 loaded after the door")
    if session.windows("You won"):
        raise StepFailed("the game said it was won at the door of level 1 of 2")

    session.step("walking down into the door of level 2, the last of the pack")
    for _ in range(2):
        session.key("Down")
    wait_player_at(session, main, 74, "two steps down")
    session.key("Down")
    message = session.wait_window("^You won!!!", "the \"You won!!!\" message")
    if (message["w"], message["h"]) != MESSAGE_SIZE:
        raise StepFailed("the message window is %dx%d, expected %dx%d"
                         % (message["w"], message["h"], *MESSAGE_SIZE))
    centre_x = main["x"] + (MAIN_SIZE[0] - MESSAGE_SIZE[0]) / 2
    centre_y = main["y"] + (MAIN_SIZE[1] - MESSAGE_SIZE[1]) / 2
    if abs(message["x"] - centre_x) > 1 or abs(message["y"] - centre_y) > 1:
        raise StepFailed("the message window is at %d,%d, not centred over the main window"
                         % (message["x"], message["y"]))
    wait_player_at(session, main, 1, "the board emptied after the pack was won")
    session.wait_window_gone(message, "the message to go away by itself")

    session.step("clicking Edit Mode and accepting the warning")
    session.click(*at(main, EDIT_MODE))
    warning = session.wait_window("^Warning", "the Warning box of the editor")
    session.wait_focus(warning, "the Warning box")
    session.key("Return")
    session.wait_window_gone(warning, "the Warning box to close on Return")

    session.step("painting walls on cells %s" % PAINTED)
    session.click(*at(main, PALETTE[WALL]))
    for n in PAINTED:
        session.click(*cell_centre(main, n), pause=0.05)

    session.step("saving the level as \"%s\"" % SAVE_NAME)
    session.click(*at(main, SAVE))
    dialog = session.wait_window("^Save Level", "the Save Level dialog")
    session.wait_focus(dialog, "the Save Level dialog")
    session.type_text(SAVE_NAME)
    session.key("Return")
    session.wait_window_gone(dialog, "the Save Level dialog to close on Return")
    saved = os.path.join(folder, SAVE_NAME + ".lev")
    session.wait_for(lambda: os.path.isfile(saved), PATIENCE, "%s to be written" % saved)

    session.step("comparing the saved level with what was painted")
    with open(saved, "rb") as f:
        actual = f.read()
    # The board is the empty one the won pack left, the figure in cell 1, and the last level
    # loaded had no border picture.
    expected = level_bytes({1: PLAYER, **{n: WALL for n in PAINTED}})
    if actual != expected:
        raise StepFailed("the saved level is not what was painted: "
                         + describe_difference(expected, actual))
    session.check_alive()


def main():
    return play_main("e2e", __doc__, play)


if __name__ == "__main__":
    sys.exit(main())
