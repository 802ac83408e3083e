#!/usr/bin/env python3
"""A pack that travelled shows its border: made in one folder, moved to another, installed
through the real Install Game Pack dialog, and played after the game starts again.

The maker's level stores its border picture by the full path it had on the maker's machine.
The pack folder is then moved (as a shared pack arrives somewhere else), so that path names
nothing. The test presses Install Game Pack as a person does, types the path of the list file
into the dialog and presses Return; the game must copy the level and the picture into the new
pack folder. A new pack is listed from the next start on, so the test closes the game, starts
it again, starts the level from the New Game pop-up and looks at the border.

    pack_travel_e2e.py --glimbo BUILT_EXECUTABLE --artifacts FOLDER_FOR_SCREENSHOTS
"""

import os
import struct
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import PATIENCE, StepFailed, play_main  # noqa: E402
from glimboui import (DOOR, MAIN_TITLE, MENU_AT, NEW_GAME, PLAYER, at,  # noqa: E402
                      install_pack, level_bytes, make_program_folder, start_game,
                      start_level, wait_player_at)

PACK = "Travel"
START = 40
LEVEL = {START: PLAYER, 18: DOOR}
PICTURE = "bricks.png"
COLOUR = (200, 40, 160)  # no picture of the game's own is this purple


def png(width, height, rgb):
    """A PNG file of one colour."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))
    row = b"\0" + bytes(rgb) * width
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * height))
            + chunk(b"IEND", b""))


def make_pack(maker):
    """The pack in the maker's folder; its level names the picture by its path there."""
    os.makedirs(maker)
    with open(os.path.join(maker, PICTURE), "wb") as f:
        f.write(png(24, 24, COLOUR))
    with open(os.path.join(maker, PACK + ".pak"), "wb") as f:
        f.write(b"Far away\r\n")
    with open(os.path.join(maker, "Level1.lev"), "wb") as f:
        f.write(level_bytes(LEVEL, os.path.join(maker, PICTURE).encode()))


def _is_picture(rgb):
    return all(abs(a - b) <= 12 for a, b in zip(rgb, COLOUR))


def border_shown(session, main):
    """How much of the top border strip, above the board's first row, shows the picture."""
    screen = session.screen()
    # The top pieces run from 48 px right of the window's edge, 32 to 41 px below its top.
    hits = screen.count(main["x"] + 50, main["y"] + 34, 520, 6, _is_picture)
    return hits / len(range(0, 520, 3)) / len(range(0, 6, 3))


def play_installed_level(session, folder):
    """Starts the game again and level 1 of the installed pack, whose border must show the
    pack's picture."""
    session.step("starting the game again and level 1 of the installed pack")
    proc, main = start_game(session, folder)
    start_level(session, main, 1, 0)
    wait_player_at(session, main, START, "level 1 of the installed pack loaded")
    session.step("looking at the border")
    try:
        session.wait_for(lambda: border_shown(session, main) > 0.9, PATIENCE,
                         "the border to show the pack's picture")
    except StepFailed as failure:
        raise StepFailed("%s: %.0f %% of the top border strip shows it"
                         % (failure, 100 * border_shown(session, main)))
    time.sleep(0.2)
    session.check_alive()


def play(session, glimbo):
    session.step("making the pack in the maker's folder, then moving that folder")
    maker = os.path.join(session.tmp, "maker", PACK)
    make_pack(maker)
    arrived = os.path.join(session.tmp, "received", PACK)
    os.makedirs(os.path.dirname(arrived))
    os.rename(maker, arrived)
    folder = make_program_folder(session.tmp, glimbo)

    session.step("starting Xvfb and openbox, then the game")
    session.start_x()
    session.start_window_manager()
    proc, main = start_game(session, folder)
    if border_shown(session, main) > 0.05:
        raise StepFailed("the border shows the pack's colour before any level was loaded")

    install_pack(session, main, os.path.join(arrived, PACK + ".pak"))
    installed = [os.path.join(folder, PACK + ".pak"),
                 os.path.join(folder, PACK, "Level1.lev"),
                 os.path.join(folder, PACK, PICTURE)]
    missing = [f for f in installed if not os.path.isfile(f)]
    if missing:
        raise StepFailed("not installed in the program folder: %s" % missing)

    # The pack is listed from the next start on: the pop-up holds the Game Pack entry alone
    # until the game starts again.
    session.step("pressing New Game: no level is listed yet")
    session.press(*at(main, NEW_GAME), hold=0.12)
    menu = session.wait_window(".*", "the New Game pop-up", at=at(main, MENU_AT))
    # The Game Pack entry alone is 22 pixels high; a listed level adds a separator and a
    # row of its own (46 in all).
    if menu["h"] > 34:
        raise StepFailed("the pop-up is %d pixels high: it lists levels before the game "
                         "started again" % menu["h"])
    session.key("Escape")
    session.wait_window_gone(menu, "the pop-up to close on Escape")

    session.step("closing the game with Alt+F4")
    session.wait_focus(main, "the main window")
    session.key("alt+F4")
    session.wait_ended(proc, "the game to end after Alt+F4")
    session.wait_for(lambda: not session.windows(MAIN_TITLE), 5, "the main window to go")

    play_installed_level(session, folder)


def main():
    return play_main("pack-travel", __doc__, play)


if __name__ == "__main__":
    sys.exit(main())
