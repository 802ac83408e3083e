#!/usr/bin/env python3
"""Plays the pack that ships with the game from its first level to "You won!!!", in the real
window, with the arrow keys only, as a player who never fires a shot would.

Each level is walked the way the pack's own check walks it (tools/levels/make-pack.py): the
walk to a door that steps on the fewest traps. The test reads the levels from the program
folder the build made, so it plays exactly what a player gets.

With --weapons it plays every level that lays out a weapon the way the pack's check says the
weapon pays off, shots and throws included, and after each shot or throw looks for the cells
the check expects it to clear: so the check's idea of bullets and grenades is the game's.

    shipped_pack_e2e.py --glimbo BUILT_EXECUTABLE --levels tools/levels/make-pack.py
                        [--weapons] --artifacts FOLDER_FOR_SCREENSHOTS
"""

import argparse
import os
import runpy
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import StepFailed, run  # noqa: E402
from glimboui import (CELLS, COLUMNS, MESSAGE_SIZE, close_splash, player_cell_of,  # noqa: E402
                      start_level, wait_player_at)

PACK = "Glimbo Trail"


ARROWS = ("Left", "Right", "Up", "Down")
# The keys of the check's ways, as xdotool names them.
KEY_NAMES = {"Ctrl": "Control_L", "Shift": "Shift_L"}


def load_pack_check(path):
    """The pack check's own functions, taken from the script that builds the pack."""
    return runpy.run_path(path)


def read_pack(folder):
    with open(os.path.join(folder, PACK + ".pak"), "rb") as f:
        names = [line for line in f.read().split(b"\r\n") if line]
    levels = []
    for number in range(1, len(names) + 1):
        with open(os.path.join(folder, PACK, "Level%d.lev" % number), "rb") as f:
            levels.append(f.read())
    return names, levels


def key_for(step):
    """The arrow key that moves the figure by step cells."""
    return {1: "Right", -1: "Left", COLUMNS: "Down", -COLUMNS: "Up"}[step]


def keys_of_level(check, codes, start, weapons):
    """The keys to the door: the check's kindest walk, or with weapons the way it says they
    pay off on."""
    walk = check["cheapest_walk"](codes, start)
    if weapons and check["holds_weapon"](codes):
        traps = sum(codes[cell] == check["TRAP"] for cell in walk)
        return check["weapon_route"](codes, start, traps)[1]
    return [key_for(here - before) for before, here in zip(walk, walk[1:])]


def _is_white(rgb):
    return min(rgb) >= 235


def wait_cells_empty(session, main, cells, why, timeout=5):
    """Waits until every one of the board cells (1-based) shows nothing but its white ground."""
    def empty():
        screen = session.screen()
        for n in cells:
            c, r = (n - 1) % COLUMNS, (n - 1) // COLUMNS
            x, y = main["x"] + 16 + 32 * c + 3, main["y"] + 40 + 32 * r + 3
            if screen.count(x, y, 27, 27, lambda rgb: not _is_white(rgb)):
                return False
        return True
    session.wait_for(empty, timeout, "cells %s to be cleared (%s)" % (cells, why), interval=0.1)


def play_keys(session, main, check, codes, start, keys, number):
    """Presses the keys of a level, following each on the board: a step must move the figure,
    a shot or throw must clear the cells the check expects it to."""
    state = check["start_state"](codes, start - 1)
    for i, key in enumerate(keys):
        done = check["press"](state, key)
        if done is None:
            raise StepFailed("key %d of level %d, %s, does nothing to the check" % (i, number, key))
        after = done[0]
        session.key(KEY_NAMES.get(key, key), pause=0.05)
        if after is None:  # the door
            return
        if key in ARROWS:
            wait_player_at(session, main, after[0] + 1, "a step of level %d" % number)
        else:
            cleared = [cell + 1 for cell, (old, new) in enumerate(zip(state[2], after[2]))
                       if old != new]
            wait_cells_empty(session, main, cleared, "%s in level %d" % (key, number))
        state = after
    raise StepFailed("the keys of level %d end before its door" % number)


def play(session, glimbo, check, weapons):
    glimbo = os.path.abspath(glimbo)
    folder = os.path.dirname(glimbo)
    names, levels = read_pack(folder)
    if len(levels) < 8:
        raise StepFailed("the shipped pack has %d levels" % len(levels))

    session.step("starting Xvfb")
    session.start_x()
    session.step("starting the game on %s" % session.display)
    session.spawn([glimbo], "glimbo", cwd=session.tmp)
    main = close_splash(session)
    start_level(session, main, len(levels), 0)

    for number, level in enumerate(levels, start=1):
        # The check's cells count from 0, the board's from 1.
        codes = [int(code) for code in level.split(b"\r\n")[:CELLS]]
        start = player_cell_of(level)
        keys = keys_of_level(check, codes, start - 1, weapons)
        name = names[number - 1].decode("latin-1")
        wait_player_at(session, main, start, "level %d, %s, loaded" % (number, name))
        fired = [key for key in keys if key not in ARROWS]
        session.step("playing level %d, %s: %d keys to the door%s"
                     % (number, name, len(keys),
                        ", %s among them" % " ".join(fired) if fired else ""))
        session.wait_focus(main, "the main window")
        play_keys(session, main, check, codes, start, keys, number)
        if number < len(levels) and session.windows("^You won!!!"):
            raise StepFailed("the game said it was won at the door of level %d of %d"
                             % (number, len(levels)))

    message = session.wait_window("^You won!!!", "the \"You won!!!\" message after the last "
                                  "door", timeout=5)
    if (message["w"], message["h"]) != MESSAGE_SIZE:
        raise StepFailed("the message window is %dx%d" % (message["w"], message["h"]))
    wait_player_at(session, main, 1, "the board emptied after the pack was won")
    session.check_alive()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glimbo", required=True, help="the built game executable")
    parser.add_argument("--levels", required=True, help="tools/levels/make-pack.py")
    parser.add_argument("--weapons", action="store_true",
                        help="fire and throw where the pack's check says the weapons pay off")
    parser.add_argument("--artifacts", default=".", help="where a failure's screenshot goes")
    args = parser.parse_args()
    check = load_pack_check(args.levels)
    return run("shipped-pack-weapons" if args.weapons else "shipped-pack", args.artifacts,
               lambda session: play(session, args.glimbo, check, args.weapons))


if __name__ == "__main__":
    sys.exit(main())
