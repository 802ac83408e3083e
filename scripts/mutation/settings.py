"""What a run mutates and how, unless the command line says otherwise."""

import os
from pathlib import Path

# The top of the tree: scripts/mutation/ is two folders down.
ROOT = Path(__file__).resolve().parent.parent.parent
# The libraries whose faults the unit suites are meant to catch. game/ is picked up when it
# exists; app/ is the window around them and is left to the end-to-end tests.
TARGET_DIRS = ("board", "play", "levels", "editor", "dialogs", "game")
SOURCE_SUFFIXES = (".cpp", ".h")
OPERATORS = ("relational", "arithmetic", "constant", "logical", "negate", "call", "boolean")
DEFAULT_PER_FILE = 4
DEFAULT_SEED = 13
# Tests no mutant runs. The pack script's test spends most of its 6 s searching the shipped
# levels for the weapons' ways, in Python; the pieces of the game it reaches, the checker and,
# through playroute, the board and the rules of play, have tests of their own (tst_packcheck,
# tst_checkerprogram, tst_play, tst_flights). With it, a surviving mutant took twice as long
# to run, when the test took 20 s.
LEFT_OUT = ("pack_script",)
# Most of a run of the suites is spent waiting on the few tests that wait on timers, so a
# few runs side by side share the cores well.
DEFAULT_WORKERS = max(1, min(4, (os.cpu_count() or 1) // 4))
SURVIVORS_FILE = ROOT / "scripts" / "mutate-survivors.md"
