#!/usr/bin/env python3
"""Build the "Glimbo Trail" game pack from the ASCII level maps beside this script.

Usage: make-pack.py [--check-with GLIMBO_CHECK] OUTDIR

Every NN-name.txt map in this folder (sorted by file name) becomes one level: line 1 is the
level name, then 16 rows of 18 characters. The pack lands in OUTDIR as "Glimbo Trail.pak" plus
"Glimbo Trail/Level1.lev", "Level2.lev", ... Nothing is written unless every map is sound.
With --check-with, the pack written is then checked by the game's pack checker as a level
maker's pack would be (build/game/glimbo-check), and a failure there fails the script.
"""

import heapq
import pathlib
import subprocess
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
# keyboard accelerator in the level menu. The label above the board shows this many whole: 29
# capital Ws in its Liberation Sans of 21 pixels take 575 of its 577 pixels.
NAME_MAX = 29

# A level is a few rooms, not a trek: past this many steps to the door, walking stops being play.
WALK_MAX = 80

# Where a level lays out a weapon, the way that uses it has to be worth the trouble: fewer
# traps than the kindest walk, or at as many traps at most this share of its steps.
WEAPON_SHARE = 0.75

LEFT, RIGHT, UP, DOWN = range(4)
KEYS = ("Left", "Right", "Up", "Down")


def step(cell, direction):
    """The cell one step away in direction, or None past the board's edge."""
    row, col = divmod(cell, COLUMNS)
    if direction == LEFT:
        return cell - 1 if col > 0 else None
    if direction == RIGHT:
        return cell + 1 if col < COLUMNS - 1 else None
    if direction == UP:
        return cell - COLUMNS if row > 0 else None
    return cell + COLUMNS if row < ROWS - 1 else None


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


def outcome(stepped_on):
    """Health and lives left after stepping on the tile codes in turn; None if they kill."""
    health, lives = MAX_HEALTH, START_LIVES
    for code in stepped_on:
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


def walk_outcome(codes, walk):
    """Health and lives left after the walk, with the pick-ups lying on it; None if it kills."""
    return outcome(codes[cell] for cell in walk[1:-1])


EMPTY, WALL, DOOR, TRAP = LEGEND["."], LEGEND["#"], LEGEND["D"], LEGEND["t"]
SHOOT, THROW = "Ctrl", "Shift"

# The cell one step away, by cell and direction; None past the board's edge.
STEPS = [tuple(step(cell, d) for d in range(4)) for cell in range(COLUMNS * ROWS)]


def start_state(codes, start):
    """(cell, facing, board, pistol, ammo, grenades) at the level's start. The figure's own
    cell counts as empty on the board; facing is None while it holds nothing to fire."""
    board = bytes(EMPTY if i == start else code for i, code in enumerate(codes))
    return (start, None, board, False, 0, 0)


def press(state, key):
    """What one key does to a state, as the game plays it: (next state, what the figure stepped
    on), or None when the key changes nothing. Stepping into a door gives (None, DOOR).

    The figure shoots and throws the way it last stepped (a key refused by a wall does not turn
    it, so such keys are never pressed here). A bullet clears every cell up to the next wall or
    door; a grenade flies over empty cells and blows away the first thing it meets, a wall too,
    but not a door.
    """
    cell, facing, board, pistol, ammo, grenades = state
    code = EMPTY
    if key == SHOOT:
        if not pistol or not ammo:
            return None
        cleared = bytearray(board)
        here = STEPS[cell][facing]
        while here is not None and board[here] not in (WALL, DOOR):
            cleared[here] = EMPTY
            here = STEPS[here][facing]
        if cleared == board:
            return None
        board, ammo = bytes(cleared), ammo - 1
    elif key == THROW:
        if not grenades:
            return None
        here = STEPS[cell][facing]
        while here is not None and board[here] == EMPTY:
            here = STEPS[here][facing]
        if here is None or board[here] == DOOR:
            return None
        board = board[:here] + bytes([EMPTY]) + board[here + 1:]
        grenades -= 1
    else:
        facing = KEYS.index(key)
        target = STEPS[cell][facing]
        if target is None or board[target] == WALL:
            return None
        code = board[target]
        if code == DOOR:
            return None, DOOR
        if code == LEGEND["a"]:
            ammo += 5
        elif code == LEGEND["p"]:
            pistol = True
        elif code == LEGEND["g"]:
            grenades += 1
        if code != EMPTY:
            board = board[:target] + bytes([EMPTY]) + board[target + 1:]
        cell = target
    # Which way an unarmed figure faces matters to nothing: its next pick-up is a step.
    if not (pistol and ammo) and not grenades:
        facing = None
    return (cell, facing, board, pistol, ammo, grenades), code


# Pick-ups that change no count the search keeps, and decoration: once no grenade is left to
# stop at them, whether they still lie on the board makes no difference to any way on.
INERT = bytes([LEGEND["h"], LEGEND["l"], LEGEND["m"], LEGEND["r"], LEGEND["x"]])
FORGET_INERT = bytes.maketrans(INERT, bytes([EMPTY]) * len(INERT))


def search_key(state):
    cell, facing, board, pistol, ammo, grenades = state
    if not grenades and LEGEND["g"] not in board:
        board = board.translate(FORGET_INERT)
    return (cell, facing, board, pistol, ammo, grenades)


def weapon_route(codes, start, max_traps, budget=WALK_MAX):
    """The best way to a door when the pistol and grenades may be used: the fewest traps, then
    the fewest key presses (steps, shots and throws). Only ways of at most max_traps traps and
    budget presses are looked at. Returns (traps, keys), the last key the step into the door,
    or None."""
    doors = [divmod(i, COLUMNS) for i, code in enumerate(codes) if code == DOOR]
    # No weapon brings a door nearer than this.
    presses_left = [min(abs(row - r) + abs(col - c) for r, c in doors)
                    for row, col in (divmod(cell, COLUMNS) for cell in range(len(codes)))]

    first = start_state(codes, start)
    best = {search_key(first): (0, 0)}
    came_from = {search_key(first): None}
    queue = [(0, presses_left[start], 0, first)]
    finish = None  # (traps, presses, the state before the door, the key into it)
    pushed = 0
    while queue:
        traps, guess, _, state = heapq.heappop(queue)
        if finish is not None and (traps, guess) >= finish[:2]:
            break
        presses = guess - presses_left[state[0]]
        here = search_key(state)
        if best[here] != (traps, presses):
            continue  # reached more cheaply since
        for key in KEYS + (SHOOT, THROW):
            done = press(state, key)
            if done is None:
                continue
            nxt, code = done
            cost = (traps + (code == TRAP), presses + 1)
            if cost[0] > max_traps:
                continue
            if nxt is None:
                if finish is None or cost < finish[:2]:
                    finish = cost + (here, key)
                continue
            guess = cost[1] + presses_left[nxt[0]]
            there = search_key(nxt)
            if guess > budget or cost >= best.get(there, (1 << 30, 0)):
                continue
            best[there] = cost
            came_from[there] = (here, key)
            pushed += 1
            heapq.heappush(queue, (cost[0], guess, pushed, nxt))
    if finish is None:
        return None
    keys, here = [finish[3]], finish[2]
    while came_from[here] is not None:
        here, key = came_from[here]
        keys.append(key)
    return finish[0], keys[::-1]


def replay(codes, start, keys):
    """Plays keys from the level's start: (traps stepped on, health, lives) at the door, or None
    when a key changes nothing, the figure loses its last life or the keys end before a door."""
    state, stepped_on = start_state(codes, start), []
    for key in keys:
        done = press(state, key)
        if done is None:
            return None
        state, code = done
        if state is None:
            left = outcome(stepped_on)
            return left and (stepped_on.count(TRAP),) + left
        stepped_on.append(code)
    return None


def holds_weapon(codes):
    return LEGEND["g"] in codes or (LEGEND["p"] in codes and LEGEND["a"] in codes)


def weapon_verdict(codes, start, walk):
    """(error or None, a line on the way with the weapons) for a level that holds a weapon."""
    walk_traps = sum(codes[c] == TRAP for c in walk)
    walk_steps = len(walk) - 1
    route = weapon_route(codes, start, walk_traps)
    outcome = route and replay(codes, start, route[1])
    if not outcome:
        return ("the pistol or grenades lie here for nothing: no way with them to a door "
                "is as safe as the kindest walk", None)
    traps, keys = route
    shots, throws = keys.count(SHOOT), keys.count(THROW)
    line = (f"with the weapons {len(keys)} keys ({shots} {SHOOT}, {throws} {THROW}), "
            f"{traps} traps, ends with health {outcome[1]}, lives {outcome[2]}")
    if traps < walk_traps or len(keys) <= WEAPON_SHARE * walk_steps:
        return None, line
    return (f"the pistol or grenades lie here for nothing: the best way with them ({line}) "
            f"is neither safer than the kindest walk ({walk_steps} steps, {walk_traps} traps) "
            f"nor at most {WEAPON_SHARE:.0%} of its length", None)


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


def run_checker(checker, list_file):
    """Runs glimbo-check on the written pack; its lines go to the output. True if it passed."""
    done = subprocess.run([str(checker), str(list_file)], capture_output=True, text=True,
                          timeout=120)
    sys.stdout.write(done.stdout)
    sys.stderr.write(done.stderr)
    if done.returncode != 0:
        print(f"glimbo-check failed the pack (exit status {done.returncode})", file=sys.stderr)
    return done.returncode == 0


def main(argv):
    args = argv[1:]
    checker = None
    if args[:1] == ["--check-with"] and len(args) >= 2:
        checker, args = args[1], args[2:]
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
    # the game's own reader: what it fails, the game would not play as the maps mean.
    if checker is not None and not run_checker(checker, outdir / f"{PACK_NAME}.pak"):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
