#!/usr/bin/env python3
"""Plays the real game under a window manager with a person's hands: presses held as long as a
finger holds them, a pointer that drifts while the button is down, keys tapped at a person's
pace and during the game's pauses.

Each step names what a player does and what they must see; where a step once went wrong, the
comment says how. The program folder is the test's own, with a copy of the game and a pack.

    human_e2e.py --glimbo BUILT_EXECUTABLE --artifacts FOLDER_FOR_SCREENSHOTS
"""

import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import PATIENCE, BusyCores, StepFailed, play_main  # noqa: E402
from glimboui import (BORDER_BUTTON, BORDER_FIELD, CHEAT, CHEAT_OK, COLUMNS,  # noqa: E402
                      GAME_MODE, HELP, HELP_CLOSE, LOAD, MAIN_TITLE, MENU_AT, NEW_GAME, PLAYER,
                      SAVE, WALL, at, cell_centre, close_splash, close_warning,
                      enter_edit_mode, make_program_folder, start_level, wait_player_at)

PACK = "Hands"
# Qt's double-click interval where no XSETTINGS tells another, as in the test's X server.
DOUBLE_CLICK_INTERVAL = 0.400
# Double clicks within it that the pop-up must survive, and how many are tried for them.
DOUBLE_CLICKS = 6
MOST_DOUBLE_CLICKS = 12
PISTOL, AMMO, GRENADE, HEALTH = 5, 4, 8, 10
# Row 1 of the board: a wall at the left edge, the player, the three things to pick up, then
# burgers for a bullet to blast one after the other, each with its 100 ms pause.
START = 21
LEVEL = {19: WALL, START: PLAYER, 22: PISTOL, 23: AMMO, 24: GRENADE, 40: WALL,
         **{n: HEALTH for n in range(26, 34)}}


def _figure(rgb):
    r, g, b = rgb
    return not (r > 235 and g > 235 and b > 235)


def drawn_facing(session, main, n):
    """The way the figure in cell n looks, from its open mouth: the half of the cell with the
    least of the figure in it."""
    screen = session.screen()
    c, r = (n - 1) % COLUMNS, (n - 1) // COLUMNS
    x, y = main["x"] + 16 + 32 * c + 1, main["y"] + 40 + 32 * r + 1
    halves = {"left": screen.count(x, y, 15, 30, _figure, 1),
              "right": screen.count(x + 15, y, 15, 30, _figure, 1),
              "up": screen.count(x, y, 30, 15, _figure, 1),
              "down": screen.count(x, y + 15, 30, 15, _figure, 1)}
    return min(halves, key=halves.get)


def cells_empty(session, main, cells):
    """Whether each of the cells shows nothing, in one look at the screen."""
    screen = session.screen()

    def empty(n):
        c, r = (n - 1) % COLUMNS, (n - 1) // COLUMNS
        x, y = main["x"] + 16 + 32 * c + 3, main["y"] + 40 + 32 * r + 3
        return screen.count(x, y, 27, 27, _figure) == 0
    return all(empty(n) for n in cells)


def settle(session, log, kind, before, what):
    """For a check that something did not happen: waits until the game has taken the input
    (its log), then gives it a moment to act on it."""
    log.wait_taken(session, kind, before, what)
    time.sleep(0.3)


def panel_look(session, main):
    """What the top of the right-hand panel shows: the health counter in game mode, the
    palette in edit mode."""
    screen = session.screen()
    x, y = main["x"] + 680, main["y"] + 40
    return tuple(screen.pixel(x + dx, y + dy) for dy in range(0, 28, 3) for dx in range(0, 28, 3))


def expect_caption(session, win, caption):
    name = session.window_name(win)
    if name != caption:
        raise StepFailed("the window's caption is %r, not %r" % (name, caption))


def expect_centred_on_screen(session, win, what):
    frame_w, frame_h = 1280, 1024
    dx = win["x"] + win["w"] / 2 - frame_w / 2
    dy = win["y"] + win["h"] / 2 - frame_h / 2
    # With its frame in the middle, the title bar puts the window's own area a little lower.
    if abs(dx) > 2 or not -2 <= dy <= 15:
        raise StepFailed("%s is not centred on the screen: its middle is %+d, %+d px off"
                         % (what, dx, dy))


def start_game(session, glimbo):
    """The game under openbox, the splash closed; returns the main window, how the top of
    its right-hand panel looks in game mode, and the game's log of X events."""
    session.step("making the program folder with the %s pack" % PACK)
    folder = make_program_folder(session.tmp, glimbo, PACK, [("Fingers", LEVEL)])
    session.step("starting Xvfb and openbox")
    session.start_x()
    session.start_window_manager()
    log = session.log_game_events()
    # The X server's times of the presses, for the double clicks.
    session.env["QT_LOGGING_RULES"] += ";qt.qpa.input.events=true"
    session.spawn([os.path.join(folder, "glimbo")], "glimbo", cwd=session.tmp)
    main = close_splash(session)
    expect_caption(session, main, "Glimbo like Game")
    session.wait_focus(main, "the main window")
    return main, panel_look(session, main), log


def press_new_game_with_drift(session, main, log):
    # The pop-up opens flush against the New Game button while the press is still down; a hand
    # that slid onto the first level and let go there once started it.
    session.step("pressing New Game and letting go over the first level after a drift")
    x, y = at(main, (NEW_GAME[0] + 74, NEW_GAME[1] + 14))
    released = len(log.events("XCB_INPUT_BUTTON_RELEASE"))
    session.press(x, y, hold=0.2, drift=(15, 0))
    settle(session, log, "XCB_INPUT_BUTTON_RELEASE", released, "the release of the press")
    wait_player_at(session, main, 1, "no level started by the release of the opening press")
    menu = session.wait_window(".*", "the New Game pop-up still open", at=at(main, MENU_AT))
    session.key("Escape")
    session.wait_window_gone(menu, "the pop-up to close on Escape")


def double_click_new_game(session, main, log):
    # The second press of a double click closed the pop-up the first one had opened, so a
    # double click on New Game showed nothing; and on a busy machine it still did for a
    # person's double click, presses held 80-150 ms and 80-150 ms apart. Each double click is
    # judged by the times the X server gave its two presses, as Qt's log tells them: within
    # the double-click interval the pop-up stays open, later the second press is one beside
    # an open menu and closes it.
    session.step("double-clicking New Game with held presses while every core is busy")
    hands = random.Random(7)
    inside = []
    with BusyCores():
        for _try in range(MOST_DOUBLE_CLICKS):
            if len(inside) >= DOUBLE_CLICKS:
                break
            hold, gap = hands.uniform(0.08, 0.15), hands.uniform(0.08, 0.15)
            before = len(log.button_press_times())
            session.double_press(*at(main, NEW_GAME), hold=hold, gap=gap, pause=0.2)
            presses = session.wait_for(lambda: log.button_press_times()[before:][:2]
                                       if len(log.button_press_times()) >= before + 2 else None,
                                       PATIENCE, "the game to take both presses")
            apart = presses[1] - presses[0]
            # The pop-up opens at once; a press that closes it is taken a moment after.
            time.sleep(0.3)
            menus = [w for w in session.windows(".*") if (w["x"], w["y"]) == at(main, MENU_AT)]
            what = "held %d ms and %d ms apart, %d ms from press to press at the X server" % (
                1000 * hold, 1000 * gap, 1000 * apart)
            if apart < DOUBLE_CLICK_INTERVAL:
                if not menus:
                    raise StepFailed("a double click closed the New Game pop-up: presses %s"
                                     % what)
                inside.append(apart)
            elif menus:
                raise StepFailed("the pop-up stayed open for a second press outside the "
                                 "double-click interval: presses %s" % what)
            if menus:
                session.key("Escape")
                session.wait_window_gone(menus[0], "the pop-up to close on Escape")
    if len(inside) < DOUBLE_CLICKS:
        raise StepFailed("only %d of %d double clicks came within the double-click interval "
                         "at the X server: the machine was too busy to judge the pop-up"
                         % (len(inside), MOST_DOUBLE_CLICKS))
    print("the pop-up stayed open through %d double clicks, %s ms from press to press"
          % (len(inside), ", ".join("%d" % (1000 * a) for a in inside)), flush=True)
    wait_player_at(session, main, 1, "no level started by the double clicks")

    session.step("double-clicking New Game, then pressing beside the pop-up after a moment")
    session.double_press(*at(main, NEW_GAME), hold=0.09, gap=0.08, pause=0.5)
    menu = session.wait_window(".*", "the New Game pop-up open after a double click",
                               at=at(main, MENU_AT))
    session.press(*cell_centre(main, 150), hold=0.1)
    session.wait_window_gone(menu, "the pop-up to close on a press beside it")


def walk_over_weapons(session, main):
    start_level(session, main, 1, 0)
    wait_player_at(session, main, START, "the level loaded")
    session.step("walking over the pistol, the ammo and the grenade")
    for _ in range(3):
        session.tap("Right")
    wait_player_at(session, main, START + 3, "three steps right")


def step_during_blasts(session, main):
    # Keys that arrive while a blast stands still on the board are taken after the pause; the
    # figure must end up drawn the way the next shot flies.
    session.step("firing through the burgers and stepping left twice during the blasts")
    session.tap("Control_L", pause=0.02)
    for _ in range(2):
        session.tap("Left", hold=0.08, pause=0.12)
    wait_player_at(session, main, START + 1, "two steps left, taken during the pauses")
    # The bullet's flight to the edge of the row is over once every cell it crossed is empty.
    session.wait_for(lambda: cells_empty(session, main, range(START + 2, START + 16)), PATIENCE,
                     "the bullet's flight to end at the edge")
    facing = drawn_facing(session, main, START + 1)
    if facing != "left":
        raise StepFailed("after two steps left the figure is drawn facing %s" % facing)
    session.step("throwing a grenade the way the figure is drawn")
    session.tap("Shift_L")
    session.wait_for(lambda: cells_empty(session, main, [19]), PATIENCE,
                     "the grenade to blow away the wall on the left")


def hold_mode_buttons(session, main, game_panel):
    # Qt's button let go of a held press when the focus timer took the keyboard focus away, so
    # presses of a person's length on the mode buttons and "..." did nothing.
    for hold in (0.08, 0.25):
        session.step("holding Edit Mode down for %d ms" % (hold * 1000))
        warning = enter_edit_mode(session, main, hold)
        expect_caption(session, warning, "Warning")
        close_warning(session, warning)
        session.wait_for(lambda: panel_look(session, main) != game_panel, PATIENCE,
                         "the editor panel")
        session.step("holding Game Mode down for %d ms" % (hold * 1000))
        session.press(*at(main, GAME_MODE), hold=hold)
        session.wait_for(lambda: panel_look(session, main) == game_panel, PATIENCE,
                         "the status panel")
    close_warning(session, enter_edit_mode(session, main, 0.15))


def type_into_border_field(session, main):
    # A refused step down (a wall) turns the facing away from the figure's cell, so no cell
    # shows the current player picture and a click on a cell focuses none of them. The keys
    # once stayed in the border field until the player clicked a cell that showed the figure.
    session.step("turning down against the wall, then typing in the border field")
    session.wait_focus(main, "the main window")
    session.tap("Down")
    session.press(*at(main, BORDER_FIELD), hold=0.1)
    session.type_text("ab")
    session.step("clicking an empty cell, then walking right")
    session.press(*cell_centre(main, 150), hold=0.12)
    session.tap("Right")
    wait_player_at(session, main, START + 2, "the arrow key back on the board")


def save_into_typed_folder(session, main):
    # The save dialog went into a folder typed as the name but left its path in the field,
    # so the next name typed became "~/levelsMy Pack", saved in the folder above. What was
    # typed into the border field is the saved level's last line: a field that lost the
    # focus at the press that gave it once took no keys, and nothing showed it.
    session.step("saving the level: a folder typed as the name, Return, then the name")
    levels = os.path.join(session.env["HOME"], "levels")
    os.makedirs(levels)
    session.press(*at(main, SAVE), hold=0.12)
    dialog = session.wait_window("^Save Level$", "the Save Level dialog")
    session.wait_focus(dialog, "the Save Level dialog")
    session.type_text("~/levels")
    session.key("Return")
    session.type_text("My Pack")
    session.key("Return")
    session.wait_window_gone(dialog, "the Save Level dialog to close")
    saved = os.path.join(levels, "My Pack.lev")
    session.wait_for(lambda: os.path.exists(saved), PATIENCE, "the level saved as %s" % saved)
    with open(saved, "rb") as f:
        border = f.read().split(b"\r\n")[288]
    if border != b"ab":
        raise StepFailed("the saved level's border line is %r, not the b'ab' typed into the "
                         "border field" % border)


def open_new_name_with_open_button(session, main):
    # The Open button was greyed for a name that does not exist, so only Return reached the
    # question whether to create the file.
    session.step("loading a level under a new name, clicking Open")
    session.press(*at(main, LOAD), hold=0.12)
    dialog = session.wait_window("^Open Level", "the Open Level dialog")
    expect_caption(session, dialog, "Open Level")
    session.wait_focus(dialog, "the Open Level dialog")
    session.type_text("brandnew")
    session.press(dialog["x"] + dialog["w"] - 52, dialog["y"] + dialog["h"] - 54, hold=0.12)
    question = session.wait_window("^Open Level$", "the question whether to create the file",
                                   smaller_than=(dialog["w"], dialog["h"]))
    session.wait_focus(question, "the question")
    session.key("Escape")  # No: the dialog stays
    session.wait_window_gone(question, "the question to close")
    session.wait_focus(dialog, "the Open Level dialog again")
    session.key("Escape")
    session.wait_window_gone(dialog, "the Open Level dialog to close on Escape")


def hold_border_button(session, main):
    session.step("holding \"...\" down, then cancelling its dialog")
    session.press(*at(main, BORDER_BUTTON), hold=0.2)
    dialog = session.wait_window("^Open Border Picture", "the border picture dialog")
    expect_caption(session, dialog, "Open Border Picture")
    session.wait_focus(dialog, "the border picture dialog")
    session.key("Escape")
    session.wait_window_gone(dialog, "the border picture dialog to close")


def open_help_away_from_main(session, main):
    """Moves the main window to the top left and returns it where it is now."""
    # The help and cheat windows open in the middle of the screen, not over a moved window.
    session.step("moving the main window to the top left and opening Help")
    session.move_window(main, 10, 10)
    main = session.wait_window(MAIN_TITLE, "the moved main window", size=(main["w"], main["h"]))
    session.press(*at(main, HELP), hold=0.12)
    helpwin = session.wait_window("^Help", "the help window")
    expect_caption(session, helpwin, "Help")
    expect_centred_on_screen(session, helpwin, "the help window")
    session.press(*at(helpwin, HELP_CLOSE), hold=0.12)
    session.wait_window_gone(helpwin, "the help window to close on Close")
    return main


def cheat_past_escape(session, main, log):
    # Escape closed the cheat window as a cancel button would; the focus timer then stayed
    # stopped and the arrow keys walked the focus over the buttons.
    session.step("opening Cheat and pressing Escape")
    session.press(*at(main, CHEAT), hold=0.12)
    cheat = session.wait_window("^Cheat", "the cheat window")
    expect_caption(session, cheat, "Cheat")
    expect_centred_on_screen(session, cheat, "the cheat window")
    session.wait_focus(cheat, "the cheat window")
    pressed = len(log.key_presses())
    session.key("Escape")
    settle(session, log, "XCB_KEY_PRESS", pressed, "Escape")
    if not session.windows("^Cheat$"):
        raise StepFailed("Escape closed the cheat window")
    session.step("typing a code and pressing OK")
    session.type_text("qxfuel")
    session.press(*at(cheat, CHEAT_OK), hold=0.1)
    session.wait_window_gone(cheat, "the cheat window to close on OK")
    session.wait_focus(main, "the main window after the cheat window")
    session.tap("Right")
    wait_player_at(session, main, START + 3, "the arrow keys moving the figure after OK")


def expect_no_settings(session):
    session.step("looking for settings the game left behind")
    session.check_alive()
    config = session.env["XDG_CONFIG_HOME"]
    # The window manager's own folder and the sound client's cookie are not the game's.
    others = tuple(os.path.join(config, d) for d in ("openbox", "pulse"))
    kept = [os.path.relpath(os.path.join(top, name), config)
            for top, _dirs, files in os.walk(config) for name in files
            if not top.startswith(others)]
    if kept:
        raise StepFailed("the game wrote settings: %s" % ", ".join(sorted(kept)))


def play(session, glimbo):
    main, game_panel, log = start_game(session, glimbo)
    press_new_game_with_drift(session, main, log)
    double_click_new_game(session, main, log)
    walk_over_weapons(session, main)
    step_during_blasts(session, main)
    hold_mode_buttons(session, main, game_panel)
    type_into_border_field(session, main)
    save_into_typed_folder(session, main)
    open_new_name_with_open_button(session, main)
    hold_border_button(session, main)
    main = open_help_away_from_main(session, main)
    cheat_past_escape(session, main, log)
    expect_no_settings(session)


def main():
    return play_main("human", __doc__, play)


if __name__ == "__main__":
    sys.exit(main())
