#!/usr/bin/env python3
"""Plays the pack that ships with the game from its first level to "You won!!!", in the real
window, with the arrow keys only, as a player who never fires a shot would.

Each level is walked the way the pack's own check walks it (tools/levels/make-pack.py): the
walk to a door that steps on the fewest traps. The test reads the levels from the program
folder the build made, so it plays exactly what a player gets.

    shipped_pack_e2e.py --glimbo BUILT_EXECUTABLE --levels tools/levels/make-pack.py
                        --artifacts FOLDER_FOR_SCREENSHOTS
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


def load_walk_finder(path):
    """The pack check's own walk finder, taken from the script that builds the pack."""
    return runpy.run_path(path)["cheapest_walk"]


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


def play(session, glimbo, cheapest_walk):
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
        walk = [cell + 1 for cell in cheapest_walk(codes, start - 1)]
        name = names[number - 1].decode("latin-1")
        wait_player_at(session, main, start, "level %d, %s, loaded" % (number, name))
        session.step("walking level %d, %s: %d steps to the door at cell %d"
                     % (number, name, len(walk) - 1, walk[-1]))
        session.wait_focus(main, "the main window")
        for before, here in zip(walk[:-2], walk[1:-1]):
            session.key(key_for(here - before), pause=0.05)
            wait_player_at(session, main, here, "a step of level %d" % number)
        # The last step goes into the door.
        session.key(key_for(walk[-1] - walk[-2]), pause=0.05)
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
    parser.add_argument("--artifacts", default=".", help="where a failure's screenshot goes")
    args = parser.parse_args()
    cheapest_walk = load_walk_finder(args.levels)
    return run("shipped-pack", args.artifacts,
               lambda session: play(session, args.glimbo, cheapest_walk))


if __name__ == "__main__":
    sys.exit(main())
