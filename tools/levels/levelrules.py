"""The board of a level map and the game's rules that the pack's checks play by: where the
cells lie, the legend of the map characters, what traps, health and lives do, and how long a
walk may be. The cells count from 0 here, row by row from the top-left; the game's from 1.
The test holds the geometry and the weapons against the game's own play (playroute), and the
figures and the tiles' codes against the game's rules (playroute --rules).
"""

COLUMNS = 18
ROWS = 16

LEFT, RIGHT, UP, DOWN = range(4)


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


# The cell one step away, by cell and direction; None past the board's edge.
STEPS = [tuple(step(cell, d) for d in range(4)) for cell in range(COLUMNS * ROWS)]


def neighbours(cell):
    """The cells one step away, in the order of the directions."""
    return [nxt for nxt in STEPS[cell] if nxt is not None]

# The map characters: the tile each stands for, by the game's name of it, and its code in a
# level file.
TILES = {
    "P": ("Player", 1),
    ".": ("Empty", 2),
    "#": ("Wall", 3),
    "a": ("Ammo", 4),
    "p": ("Pistol", 5),
    "r": ("Remains", 6),   # decoration
    "m": ("Magic", 7),
    "g": ("Grenade", 8),
    "x": ("Blast", 9),     # the mark of a blast: decoration
    "h": ("Health", 10),
    "l": ("Life", 11),
    "D": ("Door", 12),
    "t": ("Trap", 13),
}
LEGEND = {char: code for char, (_, code) in TILES.items()}
EMPTY, WALL, DOOR, TRAP = LEGEND["."], LEGEND["#"], LEGEND["D"], LEGEND["t"]

TRAP_DAMAGE = 30
HEALTH_BONUS = 10
MAX_HEALTH = 100
START_LIVES = 3
LIFE_BONUS = 1
AMMO_BONUS = 5
GRENADE_BONUS = 1

# A level is a few rooms, not a trek: past this many steps to the door, walking stops being play.
WALK_MAX = 80


def outcome(stepped_on):
    """Health and lives left after stepping on the tile codes in turn; None if they kill."""
    health, lives = MAX_HEALTH, START_LIVES
    for code in stepped_on:
        if code == LEGEND["h"]:
            health = min(MAX_HEALTH, health + HEALTH_BONUS)
        elif code == LEGEND["l"]:
            lives += LIFE_BONUS
        elif code == LEGEND["t"]:
            health -= TRAP_DAMAGE
            if health <= 0:
                lives -= 1
                health = MAX_HEALTH
                if lives <= 0:
                    return None
    return health, lives
