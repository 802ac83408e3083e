"""The way to a door with the pistol and grenades, searched key by key as the game plays them,
and whether a level's weapons are worth picking up."""

import heapq

from levelrules import (AMMO_BONUS, COLUMNS, DOOR, EMPTY, GRENADE_BONUS, LEGEND, STEPS, TRAP,
                        WALK_MAX, WALL, outcome)

# Where a level lays out a weapon, the way that uses it has to be worth the trouble: fewer
# traps than the kindest walk, or at as many traps at most this share of its steps.
WEAPON_SHARE = 0.75

# In the order of the directions of STEPS.
KEYS = ("Left", "Right", "Up", "Down")
SHOOT, THROW = "Ctrl", "Shift"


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
            ammo += AMMO_BONUS
        elif code == LEGEND["p"]:
            pistol = True
        elif code == LEGEND["g"]:
            grenades += GRENADE_BONUS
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


# The ways found, by level and limits: the pack's tests build the pack more than once, and the
# way through the last level takes seconds to find.
_ROUTES = {}


def weapon_route(codes, start, max_traps, budget=WALK_MAX):
    """The best way to a door when the pistol and grenades may be used: the fewest traps, then
    the fewest key presses (steps, shots and throws). Only ways of at most max_traps traps and
    budget presses are looked at. Returns (traps, keys), the last key the step into the door,
    or None."""
    key = (bytes(codes), start, max_traps, budget)
    if key not in _ROUTES:
        _ROUTES[key] = _search_route(codes, start, max_traps, budget)
    found = _ROUTES[key]
    return found and (found[0], list(found[1]))


def _search_route(codes, start, max_traps, budget):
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
