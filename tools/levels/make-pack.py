#!/usr/bin/env python3
"""Build the "Glimbo Trail" game pack from the ASCII level maps beside this script.

Usage: make-pack.py [--check-with GLIMBO_CHECK [--routes ROUTES]] OUTDIR

Every NN-name.txt map in this folder (sorted by file name) becomes one level: line 1 is the
level name, then 16 rows of 18 characters. The pack lands in OUTDIR as "Glimbo Trail.pak" plus
"Glimbo Trail/Level1.lev", "Level2.lev", ... Nothing is written unless every map is sound.
With --check-with, the pack written is then checked and solved by the game's pack checker
(build/game/glimbo-check --solve), which plays every level by the game's own rules: a failure
there, or a level it does not prove winnable, fails the script. --routes then writes the
shortest route it found through each level to ROUTES (tools/levels/routes.txt), which the
end-to-end test plays in the game's window.
"""

import heapq
import pathlib
import re
import subprocess
import sys

# The rules and the weapon search are modules beside this script, wherever it is run from.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from levelrules import (COLUMNS, DOOR, LEGEND, ROWS, TRAP, WALK_MAX, neighbours,  # noqa: E402
                        outcome)
# The search's own steps too: the pack's tests drive them through this script.
from weapons import (holds_weapon, press, replay, start_state, weapon_route,  # noqa: E402
                     weapon_verdict)

PACK_NAME = "Glimbo Trail"

# The game reads the pack list and level names as plain text lines; '&' would turn into a
# keyboard accelerator in the level menu. The label above the board shows this many whole: 29
# capital Ws in its Liberation Sans of 21 pixels take 575 of its 577 pixels.
NAME_MAX = 29


def cheapest_walk(codes, start):
    """The walk to a door that steps on the fewest traps, then the shortest such walk.

    Grenades and bullets are left out on purpose: a level has to be finishable by someone
    who never picks up a weapon, so a shortcut can't be what makes it possible.
    """
    best = {start: (0, 0)}
    came_from = {start: None}
    queue = [(0, 0, start)]
    while queue:
        traps, steps, cell = heapq.heappop(queue)
        if best.get(cell) != (traps, steps):
            continue
        if codes[cell] == LEGEND["D"]:
            walk = []
            while cell is not None:
                walk.append(cell)
                cell = came_from[cell]
            return walk[::-1]
        for nxt in neighbours(cell):
            code = codes[nxt]
            if code == LEGEND["#"]:
                continue
            # The player never stands on a door, so a walk does not pass through one.
            cost = (traps + (code == LEGEND["t"]), steps + 1)
            if cost < best.get(nxt, (1 << 30, 0)):
                best[nxt] = cost
                came_from[nxt] = cell
                heapq.heappush(queue, (cost[0], cost[1], nxt))
    return None


def walk_outcome(codes, walk):
    """Health and lives left after the walk, with the pick-ups lying on it; None if it kills."""
    return outcome(codes[cell] for cell in walk[1:-1])


def parse_map(text):
    """(name, codes, errors) for the text of one map file; codes is None when it can't be read."""
    errors = []
    lines = text.splitlines()
    while lines and not lines[-1].strip():
        lines.pop()
    if not lines:
        return None, None, ["the file is empty"]
    name = lines[0].strip()
    if not name:
        errors.append("line 1 must hold the level name")
    elif len(name) > NAME_MAX:
        errors.append(f"the name {name!r} is longer than {NAME_MAX} characters")
    elif "&" in name or not all(" " <= ch <= "~" for ch in name):
        errors.append(f"the name {name!r} must be plain printable ASCII without '&'")
    rows = lines[1:]
    if len(rows) != ROWS:
        errors.append(f"the map has {len(rows)} rows, it needs {ROWS}")
    codes = []
    for r, row in enumerate(rows[:ROWS]):
        if len(row) != COLUMNS:
            errors.append(f"row {r} has {len(row)} characters, it needs {COLUMNS}")
        for c, ch in enumerate(row[:COLUMNS].ljust(COLUMNS, ".")):
            if ch not in LEGEND:
                errors.append(f"row {r} column {c}: {ch!r} is not in the legend")
                codes.append(LEGEND["."])
            else:
                codes.append(LEGEND[ch])
    return name, (None if errors else codes), errors


def check_level(codes):
    """(errors, a line on how the level plays) for the tile codes of one level."""
    errors = []
    players = [i for i, code in enumerate(codes) if code == LEGEND["P"]]
    doors = [i for i, code in enumerate(codes) if code == DOOR]
    if len(players) != 1:
        errors.append(f"the map has {len(players)} players, it needs exactly one")
    if not doors:
        errors.append("the map has no door")
    for door in doors:
        row, col = divmod(door, COLUMNS)
        if row not in (0, ROWS - 1) and col not in (0, COLUMNS - 1):
            errors.append(f"the door at row {row} column {col} is not on the board edge")
    if errors:
        return errors, None

    walk = cheapest_walk(codes, players[0])
    if walk is None:
        return ["no door can be reached from the player without crossing a wall"], None
    traps = sum(codes[c] == TRAP for c in walk)
    outcome = walk_outcome(codes, walk)
    if outcome is None:
        return [f"even the kindest walk to a door steps on {traps} traps and costs all the "
                "lives"], None
    summary = (f"kindest walk {len(walk) - 1} steps, {traps} traps, ends with health "
               f"{outcome[0]}, lives {outcome[1]}")
    if len(walk) - 1 > WALK_MAX:
        return [f"the kindest walk to a door takes {len(walk) - 1} steps, more than "
                f"{WALK_MAX}"], None
    if holds_weapon(codes):
        error, line = weapon_verdict(codes, players[0], walk)
        if error:
            return [error], None
        summary += "; " + line
    return [], summary


def read_map(path):
    """(name, codes, errors, a line on how the level plays) for one map file."""
    name, codes, errors = parse_map(path.read_text(encoding="ascii", errors="replace"))
    if codes is None:
        return name, None, errors, None
    errors, summary = check_level(codes)
    return name, codes, errors, summary


def level_bytes(codes):
    # The empty last line is the border picture: the pack ships without one.
    return b"".join(f"{code}\r\n".encode("ascii") for code in codes) + b"\r\n"


# A level's line from glimbo-check --solve, as far as the route: its number and the route.
SOLVED = re.compile(r'^Level(\d+)\.lev(?: "[^\n]*")?: (?:ok|warning): .*?; won in \d+ '
                    r'actions?: ((?:L|R|U|D|Ctrl|Shift)(?: (?:L|R|U|D|Ctrl|Shift))*)(?:;|$)',
                    re.M)


def run_checker(checker, list_file, levels):
    """Runs glimbo-check --solve on the written pack; its lines go to the output. The shortest
    route through each of the levels, by level number, if it passed and proved every one of
    them winnable; None if not."""
    # Under the sanitizers the search takes some ten times as long as in a release build.
    done = subprocess.run([str(checker), "--solve", str(list_file)], capture_output=True,
                          text=True, timeout=600)
    sys.stdout.write(done.stdout)
    sys.stderr.write(done.stderr)
    if done.returncode != 0:
        print(f"glimbo-check failed the pack (exit status {done.returncode})", file=sys.stderr)
        return None
    routes = {int(number): route for number, route in SOLVED.findall(done.stdout)}
    unproven = [number for number in range(1, levels + 1) if number not in routes]
    if unproven:
        print("glimbo-check did not prove level %s winnable"
              % ", ".join(str(n) for n in unproven), file=sys.stderr)
        return None
    return routes


def routes_text(routes):
    lines = ["# The shortest way through each level of the %s pack, as glimbo-check --solve"
             % PACK_NAME,
             "# finds it by the game's own rules: L R U D are the arrow keys. make-pack.py",
             "# --routes writes it; tests/e2e/shipped_pack_e2e.py --routes plays it in the game."]
    lines += [f"Level{number}: {route}" for number, route in sorted(routes.items())]
    return "\n".join(lines) + "\n"


def main(argv):
    args = argv[1:]
    checker = routes_file = None
    if args[:1] == ["--check-with"] and len(args) >= 2:
        checker, args = args[1], args[2:]
        if args[:1] == ["--routes"] and len(args) >= 2:
            routes_file, args = pathlib.Path(args[1]), args[2:]
    if len(args) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    outdir = pathlib.Path(args[0])
    here = pathlib.Path(__file__).resolve().parent
    # NN-name.txt: the build file beside them is no level.
    maps = sorted(here.glob("[0-9][0-9]-*.txt"))
    if not maps:
        print(f"no level maps in {here}", file=sys.stderr)
        return 1

    levels = []
    failed = False
    for path in maps:
        name, codes, errors, summary = read_map(path)
        for error in errors:
            print(f"{path.name}: {error}", file=sys.stderr)
        failed = failed or bool(errors)
        levels.append((path, name, codes, summary))
    names = [level[1] for level in levels]
    if len(set(names)) != len(names):
        print("two maps share a level name", file=sys.stderr)
        failed = True
    if failed:
        return 1

    level_dir = outdir / PACK_NAME
    level_dir.mkdir(parents=True, exist_ok=True)
    # Levels left over from a longer earlier pack would be offered by nothing but still ship.
    for old in level_dir.glob("Level*.lev"):
        old.unlink()
    for number, (path, name, codes, summary) in enumerate(levels, start=1):
        (level_dir / f"Level{number}.lev").write_bytes(level_bytes(codes))
        print(f"Level{number}: {name} ({path.name}) - {summary}")
    (outdir / f"{PACK_NAME}.pak").write_bytes(
        b"".join(name.encode("ascii") + b"\r\n" for name in names))
    print(f"wrote {len(levels)} levels to {outdir}")
    # The checks above are stricter than the checker's, but the checker reads the levels with
    # the game's own reader and plays them by the game's own rules: what it fails, the game
    # would not play as the maps mean.
    if checker is None:
        return 0
    routes = run_checker(checker, outdir / f"{PACK_NAME}.pak", len(levels))
    if routes is None:
        return 1
    if routes_file is not None:
        routes_file.write_text(routes_text(routes), encoding="ascii")
        print(f"wrote the shortest routes to {routes_file}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
