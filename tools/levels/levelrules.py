"""The board of a level map and the game's rules that the pack's checks play by: the legend
of the map characters, what traps, health and lives do, and how long a walk may be.
"""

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
EMPTY, WALL, DOOR, TRAP = LEGEND["."], LEGEND["#"], LEGEND["D"], LEGEND["t"]

TRAP_DAMAGE = 30
HEALTH_BONUS = 10
MAX_HEALTH = 100
START_LIVES = 3

# A level is a few rooms, not a trek: past this many steps to the door, walking stops being play.
WALK_MAX = 80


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
