#!/usr/bin/env python3
"""A pack shared as one zip: installed through the real Install Game Pack dialog, and its
first level played with its border picture after the game starts again.

The maker zips the pack folder (list file, level, border picture, and a README that is no part
of the pack) and the folder is gone from the player's machine, so the level's stored picture
path names nothing. The test presses Install Game Pack as a person does, switches the
dialog's file types to "Game Pack Archives" (presses the list open, slides onto the archives and
lets go there), clicks into the file name, types the path of the zip and presses Return. The
game tells that the README is left out; the test answers with Return. The list, the level and
the picture must then be in the program folder, nothing else, and no unpacking folder left
behind. The game starts again, the level is started from the New Game pop-up, and the border
shows the picture.

    pack_archive_e2e.py --glimbo BUILT_EXECUTABLE --artifacts FOLDER_FOR_SCREENSHOTS
"""

import os
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import PATIENCE, StepFailed, play_main  # noqa: E402
from glimboui import INSTALL, at, level_bytes, make_program_folder, start_game  # noqa: E402
from pack_travel_e2e import COLOUR, LEVEL, PICTURE, play_installed_level, png  # noqa: E402

PACK = "Grove"


def make_zip(maker, downloads):
    """The pack as its maker zips it: the folder with everything in it, then the folder goes."""
    files = {
        PACK + ".pak": b"Under the oaks\r\n",
        "Level1.lev": level_bytes(LEVEL, os.path.join(maker, PICTURE).encode()),
        PICTURE: png(24, 24, COLOUR),
        "README.txt": b"A grove of one level. Have fun!\r\n",
    }
    os.makedirs(downloads)
    archive = os.path.join(downloads, PACK + ".zip")
    with zipfile.ZipFile(archive, "w", compression=zipfile.ZIP_DEFLATED) as z:
        z.writestr(PACK + "/", b"")
        for name, data in files.items():
            z.writestr(PACK + "/" + name, data)
    return archive


# Where Qt's file dialog has its file name field and its file types, from its bottom edge.
NAME_FIELD_UP = 54
FILE_TYPES_UP = 24


def popup_over(session, dialog, point):
    """The pop-up list that opened over a point of the dialog, or None."""
    for win in session.windows(".*"):
        if (win["id"] != dialog["id"] and win["h"] < 120 and win["w"] < dialog["w"]
                and win["x"] <= point[0] < win["x"] + win["w"]
                and win["y"] <= point[1] < win["y"] + win["h"]):
            return win
    return None


def program_files(folder):
    """The files and folders the install may have changed, as paths in the program folder."""
    found = []
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            found.append(os.path.relpath(os.path.join(root, name), folder))
    return sorted(p for p in found if p not in ("glimbo", "glimbo_sound.so"))


def play(session, glimbo):
    session.step("zipping the pack the maker made")
    maker = os.path.join(session.tmp, "maker", PACK)
    archive = make_zip(maker, os.path.join(session.tmp, "Downloads"))
    folder = make_program_folder(session.tmp, glimbo)

    session.step("starting Xvfb and openbox, then the game")
    session.start_x()
    session.start_window_manager()
    proc, main = start_game(session, folder)

    session.step("holding Install Game Pack down")
    session.press(*at(main, INSTALL), hold=0.18, drift=(2, 2))
    dialog = session.wait_window("^Install Game Pack", "the Install Game Pack dialog")
    session.wait_focus(dialog, "the Install Game Pack dialog")
    middle = dialog["x"] + dialog["w"] // 2
    types = (middle, dialog["y"] + dialog["h"] - FILE_TYPES_UP)
    # A press and a quick release once opened the list and closed it again: Qt's list takes a
    # release that comes later than a double click's interval after it opened as the choice
    # of the row under the pointer, and a busy machine had delivered it that late. Held down
    # until the list is open, then slid onto the row and let go there, the choice is the same
    # however slow the machine.
    session.step("pressing the dialog's file types and holding them down")
    session.hold_down(*types)
    popup = session.wait_for(lambda: popup_over(session, dialog, types), PATIENCE,
                             "the list of file types to open")
    # Two rows: the list files, then the archives.
    session.step("sliding onto Game Pack Archives, the second of the two, and letting go")
    session.let_go(popup["x"] + 60, popup["y"] + popup["h"] * 3 // 4)
    session.wait_for(lambda: popup_over(session, dialog, types) is None, PATIENCE,
                     "the list of file types to close")
    session.step("clicking into the file name, typing %s and pressing Return" % archive)
    session.press(middle, dialog["y"] + dialog["h"] - NAME_FIELD_UP, hold=0.1)
    session.type_text(archive)
    session.key("Return")
    session.wait_window_gone(dialog, "the dialog to close on Return")

    session.step("reading that the pack is installed and its README left out, and pressing Return")
    told = session.wait_window("^Install Game Pack", "the message about the README")
    session.wait_focus(told, "the message about the README")
    session.key("Return")
    session.wait_window_gone(told, "the message to close on Return")

    expected = [PACK, PACK + ".pak", os.path.join(PACK, "Level1.lev"),
                os.path.join(PACK, PICTURE)]
    session.wait_for(lambda: program_files(folder) == sorted(expected), PATIENCE,
                     "the list, the level and the picture, and nothing else, in the program "
                     "folder (there: %s)" % program_files(folder))
    if session.windows("^Install Game Pack"):
        raise StepFailed("the installer asked or told something more")

    session.step("closing the game with Alt+F4")
    session.wait_focus(main, "the main window")
    session.key("alt+F4")
    session.wait_ended(proc, "the game to end after Alt+F4")

    play_installed_level(session, folder)


def main():
    return play_main("pack-archive", __doc__, play)


if __name__ == "__main__":
    sys.exit(main())
