#!/usr/bin/env python3
"""A pack shared as one zip: installed through the real Install Game Pack dialog, and its
first level played with its border picture after the game starts again.

The maker zips the pack folder (list file, level, border picture, and a README that is no part
of the pack) and the folder is gone from the player's machine, so the level's stored picture
path names nothing. The test presses Install Game Pack as a person does, types the folder the
zip was saved in (~/Downloads) and presses Return: the dialog goes into it, its completion list
closes, and the zip is listed, since the dialog opens on all it installs, archives too. One
click on the zip and Return install it. The game tells that the README is left out; the test
answers with Return. The list, the level and the picture must then be in the program folder,
nothing else, and no unpacking folder left behind. The game starts again, the level is started
from the New Game pop-up, and the border shows the picture.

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


# Where Qt's file dialog has its file types, from its bottom edge, and its list's first row, from
# its top-left corner.
FILE_TYPES_UP = 24
FIRST_ROW = (150, 72)


def popup_over(session, dialog, point):
    """A pop-up window (a list) that opened over a point of the dialog, or None."""
    for win in session.windows(".*"):
        if (win["id"] != dialog["id"] and win["h"] < 120 and win["w"] < dialog["w"]
                and win["x"] <= point[0] < win["x"] + win["w"]
                and win["y"] <= point[1] < win["y"] + win["h"]):
            return win
    return None


def shows_a_name(session, dialog, point):
    """Whether the list's row at the point shows a name: dark text on the light list."""
    screen = session.screen()
    return screen.count(point[0] - 20, point[1] - 6, 60, 12,
                        lambda rgb: max(rgb) < 100, step=1) > 10


def program_files(folder):
    """The files and folders the install may have changed, as paths in the program folder."""
    found = []
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            found.append(os.path.relpath(os.path.join(root, name), folder))
    return sorted(p for p in found if p not in ("glimbo", "glimbo_sound.so"))


def play(session, glimbo):
    maker = os.path.join(session.tmp, "maker", PACK)
    folder = make_program_folder(session.tmp, glimbo)

    session.step("starting Xvfb and openbox, then the game")
    session.start_x()
    session.start_window_manager()
    session.step("zipping the pack the maker made into ~/Downloads")
    make_zip(maker, os.path.join(session.env["HOME"], "Downloads"))
    proc, main = start_game(session, folder)

    session.step("holding Install Game Pack down")
    session.press(*at(main, INSTALL), hold=0.18, drift=(2, 2))
    dialog = session.wait_window("^Install Game Pack", "the Install Game Pack dialog")
    session.wait_focus(dialog, "the Install Game Pack dialog")
    # Typed and entered, the folder left the list of its completions open under the name,
    # over the file types: the first click on a file only closed it, and Return went to it.
    session.step("typing the folder of the zip, ~/Downloads, and pressing Return")
    session.type_text("~/Downloads")
    session.key("Return")
    types = (dialog["x"] + dialog["w"] // 2, dialog["y"] + dialog["h"] - FILE_TYPES_UP)
    session.wait_for(lambda: popup_over(session, dialog, types) is None, PATIENCE,
                     "the completion list to close once the dialog went into the folder")
    # The dialog opened on the list files alone, and the folder with the zip looked empty.
    row = at(dialog, FIRST_ROW)
    session.wait_for(lambda: shows_a_name(session, dialog, row), PATIENCE,
                     "the zip listed in ~/Downloads with the file types the dialog opens on")
    session.step("clicking the zip once and pressing Return")
    session.press(*row, hold=0.1)
    session.key("Return")
    session.wait_window_gone(dialog, "the dialog to close on Return with the zip chosen")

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
