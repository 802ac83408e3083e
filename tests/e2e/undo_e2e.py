#!/usr/bin/env python3
"""A level maker's mistakes taken back, under a window manager and at a person's pace: a
painted level cleared by New and brought back by Undo, walked through to its door and brought
back again, and the question that keeps it from being lost when the window closes.

    undo_e2e.py --glimbo BUILT_EXECUTABLE --artifacts FOLDER_FOR_SCREENSHOTS
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import StepFailed, play_main  # noqa: E402
from glimboui import (DOOR, MAIN_SIZE, MAIN_TITLE, NEW, PALETTE, PLAYER, UNDO,  # noqa: E402
                      WALL, at, cell_centre, close_warning, enter_edit_mode, level_bytes,
                      make_program_folder, start_game, wait_player_at)

WALLS = (40, 41, 42)
DOOR_CELL = 5  # on the top row: the player walks right into it from cell 1
SAVE_NAME = "kept"


def _drawn(rgb):
    r, g, b = rgb
    return not (r > 235 and g > 235 and b > 235)


def shown_cells(session, main, cells):
    """Which of the cells show a picture."""
    screen = session.screen()
    found = []
    for n in cells:
        x, y = cell_centre(main, n)
        if screen.count(x - 13, y - 13, 27, 27, _drawn) > 10:
            found.append(n)
    return found


def wait_painted(session, main, painted, why):
    cells = WALLS + (DOOR_CELL,)
    want = list(cells) if painted else []
    last = []

    def there():
        last[:] = shown_cells(session, main, cells)
        return last == want
    try:
        session.wait_for(there, 5, why, interval=0.1)
    except StepFailed as failure:
        raise StepFailed("%s; of cells %s, these show a picture: %s"
                         % (failure, list(cells), last or "none"))


def press_undo(session, main):
    session.step("pressing Undo, the pointer drifting")
    session.press(*at(main, UNDO), hold=0.2, drift=(3, 2))


def close_main_window(session, main):
    """Alt+F4 on the main window; returns the question whether to save, once it has the
    focus."""
    session.wait_focus(main, "the main window")
    session.key("alt+F4")
    question = session.wait_window(MAIN_TITLE, "the question whether to save",
                                   smaller_than=MAIN_SIZE)
    session.wait_focus(question, "the question")
    return question


def play(session, glimbo):
    folder = make_program_folder(session.tmp, glimbo)
    session.step("starting Xvfb and openbox, then the game")
    session.start_x()
    session.start_window_manager()
    proc, main = start_game(session, folder)

    session.step("switching to Edit Mode")
    close_warning(session, enter_edit_mode(session, main, 0.15))

    session.step("painting walls on cells %s and a door on cell %d" % (WALLS, DOOR_CELL))
    session.press(*at(main, PALETTE[WALL]), hold=0.12)
    for n in WALLS:
        x, y = cell_centre(main, n)
        session.press(x, y, hold=0.12, drift=(4, 3), pause=0.05)
    session.press(*at(main, PALETTE[DOOR]), hold=0.1)
    session.press(*cell_centre(main, DOOR_CELL), hold=0.18, drift=(-3, 2))
    wait_painted(session, main, True, "the painting on the board")

    session.step("pressing New by mistake")
    session.press(*at(main, NEW), hold=0.15, drift=(5, 0))
    wait_painted(session, main, False, "New to clear the board")
    press_undo(session, main)
    wait_painted(session, main, True, "Undo to bring back the painting")
    wait_player_at(session, main, 1, "the painted level's player")

    # Undo took no focus: the arrow keys walk at once, into the door, which in a level of the
    # editor's leads nowhere.
    session.step("walking right into the door")
    for _ in range(4):
        session.tap("Right")
    wait_player_at(session, main, DOOR_CELL - 1, "four steps right, the last refused by the door")
    press_undo(session, main)
    wait_player_at(session, main, 1, "Undo to put the player back where it was painted")
    wait_painted(session, main, True, "the painted level after the Undo")
    shot = session.screenshot("painted level back")

    session.step("closing the window with unsaved painting, and cancelling")
    question = close_main_window(session, main)
    session.key("Escape")
    session.wait_window_gone(question, "the question to close on Escape")
    session.check_alive()
    main = session.wait_window(MAIN_TITLE, "the main window still open", size=MAIN_SIZE)

    session.step("closing again and saving through the question")
    question = close_main_window(session, main)
    session.key("Return")  # Save, the default
    dialog = session.wait_window("^Save Level", "the Save Level dialog")
    session.wait_focus(dialog, "the Save Level dialog")
    session.type_text(SAVE_NAME)
    session.key("Return")
    session.wait_ended(proc, "the game to end once the level was saved")

    saved = os.path.join(folder, SAVE_NAME + ".lev")
    if not os.path.isfile(saved):
        raise StepFailed("the game ended without writing %s" % saved)
    with open(saved, "rb") as f:
        actual = f.read()
    expected = level_bytes({1: PLAYER, DOOR_CELL: DOOR, **{n: WALL for n in WALLS}})
    if actual != expected:
        raise StepFailed("the saved level is not the one painted (screen before closing: %s)"
                         % shot)


def main():
    return play_main("undo", __doc__, play)


if __name__ == "__main__":
    sys.exit(main())
