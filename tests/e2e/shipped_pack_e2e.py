#!/usr/bin/env python3
"""Plays the pack that ships with the game from its first level to "You won!!!", in the real
window, as a player would.

With --levels, each level is walked with the arrow keys only, as a player who never fires a
shot would: the walk to a door that steps on the fewest traps, as the pack's own check walks
it (tools/levels/make-pack.py).

With --routes, each level is played the shortest way the game's solver found for it
(glimbo-check --solve, recorded in tools/levels/routes.txt), shots and throws included. Every
step must move the figure into the next cell, and every shot and throw must change the board,
so the solver's idea of the rules is the game's. The test reads the levels from the program
folder the build made, so it plays exactly what a player gets.

    shipped_pack_e2e.py --glimbo BUILT_EXECUTABLE
                        (--levels tools/levels/make-pack.py | --routes tools/levels/routes.txt)
                        --artifacts FOLDER_FOR_SCREENSHOTS
"""

import argparse
import os
import re
import runpy
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import PATIENCE, StepFailed, run  # noqa: E402
from glimboui import (CELLS, COLUMNS, MESSAGE_SIZE, cell_centre, close_splash,  # noqa: E402
                      player_cell_of, start_level, wait_player_at)

PACK = "Glimbo Trail"


# The actions of a route as xdotool names their keys, and where a step takes the figure.
ROUTE_KEYS = {"L": "Left", "R": "Right", "U": "Up", "D": "Down", "Ctrl": "Control_L",
              "Shift": "Shift_L"}
STEPS = {"L": -1, "R": 1, "U": -COLUMNS, "D": COLUMNS}
# A hit holds the game for 100 ms with the blast on show; longer than that without a change,
# and the shot or throw is over.
SETTLED = 0.4


def load_pack_check(path):
    """The pack check's own functions, taken from the script that builds the pack."""
    return runpy.run_path(path)


def read_routes(path):
    """The solver's route through each level, by level number, as lists of actions."""
    routes = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            found = re.match(r"Level(\d+): (.+)$", line.strip())
            if found:
                routes[int(found.group(1))] = found.group(2).split()
    return routes


def read_pack(folder):
    with open(os.path.join(folder, PACK + ".pak"), "rb") as f:
        names = [line for line in f.read().split(b"\r\n") if line]
    levels = []
    for number in range(1, len(names) + 1):
        with open(os.path.join(folder, PACK, "Level%d.lev" % number), "rb") as f:
            levels.append(f.read())
    return names, levels


def route_of_walk(check, codes, start):
    """The check's kindest walk to the door, as the steps of a route."""
    walk = check["cheapest_walk"](codes, start)
    action = {step: name for name, step in STEPS.items()}
    return [action[here - before] for before, here in zip(walk, walk[1:])]


def board_look(session, main):
    """What every board cell shows, as a few sampled pixels each."""
    screen = session.screen()
    inside = range(-13, 14, 5)  # clear of the grid lines
    return [tuple(screen.pixel(x + dx, y + dy) for dy in inside for dx in inside)
            for x, y in (cell_centre(main, n) for n in range(1, CELLS + 1))]


def wait_board_changed(session, main, before, why, timeout=PATIENCE):
    """Waits until the board shows something else than before, and then holds still."""
    seen = {"look": before, "since": time.monotonic()}

    def settled():
        now = board_look(session, main)
        if now != seen["look"]:
            seen["look"], seen["since"] = now, time.monotonic()
            return False
        return now != before and time.monotonic() - seen["since"] >= SETTLED
    session.wait_for(settled, timeout, "the board to change and settle (%s)" % why,
                     interval=0.05)


def play_route(session, main, start, route, number):
    """Plays a route: each step must take the figure one cell on, each shot or throw must
    change the board, and the last action steps into the door."""
    cell = start
    for i, action in enumerate(route):
        why = "%s, action %d of %d of level %d" % (action, i + 1, len(route), number)
        if action in STEPS:
            session.key(ROUTE_KEYS[action], pause=0.05)
            if i == len(route) - 1:
                return
            cell += STEPS[action]
            wait_player_at(session, main, cell, why)
        else:
            before = board_look(session, main)
            session.key(ROUTE_KEYS[action], pause=0.05)
            wait_board_changed(session, main, before, why)
    raise StepFailed("the route of level %d does not end with a step into its door" % number)


def play(session, glimbo, check, routes):
    glimbo = os.path.abspath(glimbo)
    folder = os.path.dirname(glimbo)
    names, levels = read_pack(folder)
    if len(levels) < 8:
        raise StepFailed("the shipped pack has %d levels" % len(levels))
    if routes is not None and sorted(routes) != list(range(1, len(levels) + 1)):
        raise StepFailed("the routes are for levels %s, the pack has %d"
                         % (sorted(routes), len(levels)))

    session.step("starting Xvfb")
    session.start_x()
    session.step("starting the game on %s" % session.display)
    session.spawn([glimbo], "glimbo", cwd=session.tmp)
    main = close_splash(session)
    start_level(session, main, len(levels), 0)

    for number, level in enumerate(levels, start=1):
        start = player_cell_of(level)
        name = names[number - 1].decode("latin-1")
        wait_player_at(session, main, start, "level %d, %s, loaded" % (number, name))
        session.wait_focus(main, "the main window")
        if routes is None:
            # The check's cells count from 0, the board's from 1.
            codes = [int(code) for code in level.split(b"\r\n")[:CELLS]]
            route = route_of_walk(check, codes, start - 1)
        else:
            route = routes[number]
        fired = [action for action in route if action not in STEPS]
        session.step("playing level %d, %s: %d actions to the door%s"
                     % (number, name, len(route),
                        ", %s among them" % " ".join(fired) if fired else ""))
        play_route(session, main, start, route, number)
        if number < len(levels) and session.windows("^You won!!!"):
            raise StepFailed("the game said it was won at the door of level %d of %d"
                             % (number, len(levels)))

    message = session.wait_window("^You won!!!", "the \"You won!!!\" message after the last "
                                  "door")
    if (message["w"], message["h"]) != MESSAGE_SIZE:
        raise StepFailed("the message window is %dx%d" % (message["w"], message["h"]))
    wait_player_at(session, main, 1, "the board emptied after the pack was won")
    session.check_alive()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glimbo", required=True, help="the built game executable")
    ways = parser.add_mutually_exclusive_group(required=True)
    ways.add_argument("--levels", help="tools/levels/make-pack.py, to walk its kindest walks")
    ways.add_argument("--routes", help="tools/levels/routes.txt, to play the solver's routes")
    parser.add_argument("--artifacts", default=".", help="where a failure's screenshot goes")
    args = parser.parse_args()
    check = load_pack_check(args.levels) if args.levels else None
    routes = read_routes(args.routes) if args.routes else None
    return run("shipped-pack-routes" if routes else "shipped-pack", args.artifacts,
               lambda session: play(session, args.glimbo, check, routes))


if __name__ == "__main__":
    sys.exit(main())
