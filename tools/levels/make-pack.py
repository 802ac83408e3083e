#!/usr/bin/env python3
"""Build the "Glimbo Trail" game pack from the ASCII level maps beside this script.

Usage: make-pack.py OUTDIR

Every *.txt map in this folder (sorted by file name) becomes one level: line 1 is the level
name, then 16 rows of 18 characters. The pack lands in OUTDIR as "Glimbo Trail.pak" plus
"Glimbo Trail/Level1.lev", "Level2.lev", ... Nothing is written unless every map is sound.
"""

import heapq
import pathlib
import sys

PACK_NAME = "Glimbo Trail"
COLUMNS = 18
ROWS = 16

LEGEND = {
    "P": 1,   # player
    ".": 2,   # empty
    "#": 3,   # wall
    "a": 4,   # ammo
    "p": 5,   # pistol
    "r": 6,   # remains (decoration)
    "m": 7,   # magic
    "g": 8,   # grenade
    "x": 9,   # blast mark (decoration)
    "h": 10,  # health
    "l": 11,  # life
    "D": 12,  # door
    "t": 13,  # trap
}

TRAP_DAMAGE = 30
HEALTH_BONUS = 10
MAX_HEALTH = 100
START_LIVES = 3

# The game reads the pack list and level names as plain text lines; '&' would turn into a
# keyboard accelerator in the level menu.
NAME_MAX = 29


def neighbours(cell):
    row, col = divmod(cell, COLUMNS)
    if row > 0:
        yield cell - COLUMNS
    if row < ROWS - 1:
        yield cell + COLUMNS
    if col > 0:
        yield cell - 1
    if col < COLUMNS - 1:
        yield cell + 1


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
    health, lives = MAX_HEALTH, START_LIVES
    for cell in walk[1:-1]:
        code = codes[cell]
        if code == LEGEND["h"]:
            health = min(MAX_HEALTH, health + HEALTH_BONUS)
        elif code == LEGEND["l"]:
            lives += 1
        elif code == LEGEND["t"]:
            health -= TRAP_DAMAGE
            if health <= 0:
                lives -= 1
                health = MAX_HEALTH
                if lives <= 0:
                    return None
    return health, lives


def read_map(path):
    """(name, codes, errors) for one map file."""
    errors = []
    text = path.read_text(encoding="ascii", errors="replace")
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
    if errors:
        return name, None, errors

    players = [i for i, code in enumerate(codes) if code == LEGEND["P"]]
    doors = [i for i, code in enumerate(codes) if code == LEGEND["D"]]
    if len(players) != 1:
        errors.append(f"the map has {len(players)} players, it needs exactly one")
    if not doors:
        errors.append("the map has no door")
    for door in doors:
        row, col = divmod(door, COLUMNS)
        if row not in (0, ROWS - 1) and col not in (0, COLUMNS - 1):
            errors.append(f"the door at row {row} column {col} is not on the board edge")
    if errors:
        return name, None, errors

    walk = cheapest_walk(codes, players[0])
    if walk is None:
        errors.append("no door can be reached from the player without crossing a wall")
    elif walk_outcome(codes, walk) is None:
        traps = sum(codes[c] == LEGEND["t"] for c in walk)
        errors.append(f"even the kindest walk to a door steps on {traps} traps and "
                      "costs all the lives")
    return name, codes, errors


def level_bytes(codes):
    # The empty last line is the border picture: the pack ships without one.
    return b"".join(f"{code}\r\n".encode("ascii") for code in codes) + b"\r\n"


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    outdir = pathlib.Path(argv[1])
    here = pathlib.Path(__file__).resolve().parent
    maps = sorted(here.glob("*.txt"))
    if not maps:
        print(f"no level maps in {here}", file=sys.stderr)
        return 1

    levels = []
    failed = False
    for path in maps:
        name, codes, errors = read_map(path)
        for error in errors:
            print(f"{path.name}: {error}", file=sys.stderr)
        failed = failed or bool(errors)
        levels.append((path, name, codes))
    names = [name for _, name, _ in levels]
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
    for number, (path, name, codes) in enumerate(levels, start=1):
        (level_dir / f"Level{number}.lev").write_bytes(level_bytes(codes))
        walk = cheapest_walk(codes, codes.index(LEGEND["P"]))
        traps = sum(codes[c] == LEGEND["t"] for c in walk)
        health, lives = walk_outcome(codes, walk)
        print(f"Level{number}: {name} ({path.name}) - kindest walk {len(walk) - 1} steps, "
              f"{traps} traps, ends with health {health}, lives {lives}")
    (outdir / f"{PACK_NAME}.pak").write_bytes(
        b"".join(name.encode("ascii") + b"\r\n" for name in names))
    print(f"wrote {len(levels)} levels to {outdir}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
