"""The game's windows as a player meets them: where things are and how to get to a level.

Coordinates are in a window's own area, without the frame a window manager may add.
"""

import os
import re
import shutil

from xsession import PATIENCE, StepFailed

MAIN_TITLE = "^Glimbo like Game$"  # the splash carries the same title; sizes tell them apart
MAIN_SIZE = (793, 569)
SPLASH_SIZE = (505, 265)
SPLASH_CLOSE = (192 + 60, 232 + 12)  # relative to the splash
MESSAGE_SIZE = (522, 39)
NEW_GAME = (616 + 80, 280 + 20)
MENU_AT = (777, 280)  # the New Game pop-up's top-left corner
GAME_MODE = (608 + 88, 336 + 12)
EDIT_MODE = (608 + 88, 368 + 12)
CHEAT = (608 + 88, 408 + 12)
HELP = (608 + 88, 440 + 12)
INSTALL = (608 + 88, 472 + 12)      # Install Game Pack
PALETTE = {3: (680 + 16, 40 + 16),  # tile code -> centre of its palette picture
           12: (680 + 16, 104 + 16)}
UNDO = (616 + 16, 104 + 16)          # beside the palette's last row
REDO = (744 + 16, 104 + 16)
NEW = (616 + 80, 184 + 20)           # the editor's New
BORDER_FIELD = (616 + 72, 160 + 9)   # Text1 of the editor panel
BORDER_BUTTON = (760 + 8, 160 + 9)   # "..."
LOAD = (616 + 80, 232 + 20)
SAVE = (616 + 80, 280 + 20)
CHEAT_OK = (192 + 32, 8 + 11)        # in the cheat window
HELP_CLOSE = (240 + 48, 424 + 12)    # in the help window

CELLS = 288
COLUMNS = 18
PLAYER, EMPTY, WALL, DOOR = 1, 2, 3, 12


def at(win, point):
    return win["x"] + point[0], win["y"] + point[1]


def cell_centre(main, n):
    c, r = (n - 1) % COLUMNS, (n - 1) // COLUMNS
    return main["x"] + 16 + 32 * c + 16, main["y"] + 40 + 32 * r + 16


def level_bytes(cells, border=b""):
    """A level file as the game writes it: 288 tile codes and the border path, CR LF each."""
    lines = [str(cells.get(n, EMPTY)).encode() for n in range(1, CELLS + 1)] + [border]
    return b"".join(line + b"\r\n" for line in lines)


def make_program_folder(root, glimbo, pack=None, levels=()):
    """A program folder of the test's own below root: a copy of the game and of its sound
    module, and if a pack is named, that pack with its levels given as (name, cells) pairs."""
    folder = os.path.join(root, "program")
    os.makedirs(folder)
    for name in ("glimbo", "glimbo_sound.so"):
        source = os.path.join(os.path.dirname(os.path.abspath(glimbo)), name)
        if os.path.exists(source):
            shutil.copy2(source, os.path.join(folder, name))
    if pack is None:
        return folder
    os.makedirs(os.path.join(folder, pack))
    with open(os.path.join(folder, pack + ".pak"), "wb") as f:
        f.write(b"".join(name.encode() + b"\r\n" for name, _cells in levels))
    for number, (_name, cells) in enumerate(levels, 1):
        with open(os.path.join(folder, pack, "Level%d.lev" % number), "wb") as f:
            f.write(level_bytes(cells))
    return folder


def player_cell_of(level):
    """The cell a level file puts the player in."""
    codes = level.split(b"\r\n")[:CELLS]
    return codes.index(b"1") + 1


def _is_figure_yellow(rgb):
    # The figure's own yellow; the burger's orange and the grenade's olive stay out.
    r, g, b = rgb
    return r >= 200 and g >= 150 and b <= 40


def player_cells(session, main):
    """The board cells that show the yellow figure, as a player sees them."""
    screen = session.screen()
    found = []
    for n in range(1, CELLS + 1):
        c, r = (n - 1) % COLUMNS, (n - 1) // COLUMNS
        x, y = main["x"] + 16 + 32 * c + 3, main["y"] + 40 + 32 * r + 3
        if screen.count(x, y, 27, 27, _is_figure_yellow) >= 8:
            found.append(n)
    return found


def wait_player_at(session, main, n, why, timeout=PATIENCE):
    last = []

    def there():
        last[:] = player_cells(session, main)
        return last == [n]
    try:
        session.wait_for(there, timeout, "the figure in cell %d (%s)" % (n, why), interval=0.1)
    except StepFailed as failure:
        raise StepFailed("%s; the figure is shown in cells %s" % (failure, last or "none"))


def close_splash(session):
    """Waits for the splash, clicks its Close button and returns the main window."""
    session.step("waiting for the splash window")
    splash = session.wait_window(MAIN_TITLE, "the splash window", size=SPLASH_SIZE)
    session.step("clicking Close on the splash")
    session.click(*at(splash, SPLASH_CLOSE))
    # The splash also closes by itself after 8 s; the main window has to come well before
    # that for the Close button to have done it.
    main = session.wait_window(MAIN_TITLE, "the main window after Close", timeout=5,
                               size=MAIN_SIZE)
    session.wait_window_gone(splash, "the splash to go away")
    return main


def start_game(session, folder):
    """Starts the game of a program folder, closes its splash and waits for the main window
    to take the focus; returns the game's process and the main window."""
    proc = session.spawn([os.path.join(folder, "glimbo")], "glimbo", cwd=session.tmp)
    main = close_splash(session)
    session.wait_focus(main, "the main window")
    return proc, main


def start_level(session, main, levels_in_pack, entry):
    """Presses New Game and clicks level entry (0 = the first) of the pop-up."""
    session.step("pressing New Game")
    session.click(*at(main, NEW_GAME))
    menu = session.wait_window(".*", "the New Game pop-up at the button's right edge",
                               at=at(main, MENU_AT))
    # The pop-up holds "Game Pack", a separator and one row per level; the level rows are
    # its last ones, all of one height.
    row = (menu["h"] - 2) / (levels_in_pack + 1)
    if row < 12:  # no legible row is that low: the levels are not listed
        raise StepFailed("the pop-up is %d pixels high, too low to list %d levels: the game "
                         "did not find the pack" % (menu["h"], levels_in_pack))
    session.step("clicking level %d of %d in the pop-up" % (entry + 1, levels_in_pack))
    session.click(menu["x"] + 40,
                  round(menu["y"] + menu["h"] - 1 - (levels_in_pack - entry - 0.5) * row))
    session.wait_window_gone(menu, "the pop-up to close")


def enter_edit_mode(session, main, hold=0.15, timeout=PATIENCE):
    """Holds Edit Mode down for `hold` seconds; returns the editor's warning, which comes
    first."""
    session.press(*at(main, EDIT_MODE), hold=hold)
    return session.wait_window("^Warning$", "the editor's warning", timeout=timeout)


def close_warning(session, warning):
    """Return on the editor's warning, once it has the focus, and the warning gone."""
    session.wait_focus(warning, "the warning")
    session.key("Return")
    session.wait_window_gone(warning, "the warning to close on Return")


def install_pack(session, main, list_file, screenshot=None, opened=None):
    """Holds Install Game Pack down, types the list file's path into the dialog and presses
    Return, then closes the one message the installer ends with. screenshot: a label to keep
    the screen under, with the message shown; opened: called with the dialog once it has the
    focus."""
    session.step("holding Install Game Pack down")
    session.press(*at(main, INSTALL), hold=0.15, drift=(3, 1))
    dialog = session.wait_window("^Install Game Pack$", "the Install Game Pack dialog")
    session.wait_focus(dialog, "the Install Game Pack dialog")
    if opened:
        opened(dialog)
    session.step("typing %s and pressing Return" % list_file)
    session.type_text(list_file)
    session.key("Return")
    session.wait_window_gone(dialog, "the dialog to close on Return")
    # A question to replace a file would come first, with a title of its own.
    session.step("closing the message that the pack is installed")
    told = session.wait_window("^(Install Game Pack|Confirm File Replace)$",
                               "the message that the pack is installed")
    if told["name"] != "Install Game Pack":
        raise StepFailed("the installer asked: %s" % told["name"])
    session.wait_focus(told, "the message")
    if screenshot:
        session.screenshot(screenshot)
    session.key("Return")
    session.wait_window_gone(told, "the message to close on Return")
    others = session.windows("^(Install Game Pack|Confirm File Replace)$")
    if others:
        raise StepFailed("the installer told more: %s" % [w["name"] for w in others])


def frame_extents(session, win):
    """The frame the window manager drew around a window: left, right, top, bottom."""
    text = session._run(["xprop", "-id", win["id"], "_NET_FRAME_EXTENTS"], check=False).stdout
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", text)
    return tuple(int(v) for v in found.groups()) if found else (0, 0, 0, 0)


def frame_centre(session, win):
    left, right, top, bottom = frame_extents(session, win)
    return ((win["x"] - left) + (win["w"] + left + right) / 2,
            (win["y"] - top) + (win["h"] + top + bottom) / 2)


def expect_centred_over(session, win, owner, what, slack=2):
    """The window's frame stands in the middle of its owner's frame."""
    (x, y), (ox, oy) = frame_centre(session, win), frame_centre(session, owner)
    if abs(x - ox) > slack or abs(y - oy) > slack:
        raise StepFailed("%s is not centred over the main window: its frame's middle is at "
                         "%d, %d, the main window's at %d, %d (it stands at %d, %d)"
                         % (what, x, y, ox, oy, win["x"], win["y"]))


def net_wm_state(session, win):
    text = session._run(["xprop", "-id", win["id"], "_NET_WM_STATE"], check=False).stdout
    return re.findall(r"_NET_WM_STATE_\w+", text)


def expect_out_of_the_task_bar(session, win, what):
    state = net_wm_state(session, win)
    for wanted in ("_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"):
        if wanted not in state:
            raise StepFailed("%s is in the task bar: its _NET_WM_STATE is %s" % (what, state))
