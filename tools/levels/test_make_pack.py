#!/usr/bin/env python3
"""Tests of the pack script: the shipped pack is what the maps build, and the checks refuse the
levels they are there to refuse."""

import contextlib
import io
import json
import os
import pathlib
import runpy
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
SCRIPT = HERE / "make-pack.py"
PACK = runpy.run_path(str(SCRIPT))
sys.path.insert(0, str(HERE))
import levelrules  # noqa: E402
from levelrules import STEPS  # noqa: E402
from weapons import KEYS  # noqa: E402
SHIPPED = HERE.parent.parent / "resources" / "pack"
# The game's rules played by program (playroute, which make test builds).
PLAYROUTE = os.environ.get("GLIMBO_PLAYROUTE")


def level(*rows, name="Test"):
    """The map text of a level whose rows start at the top-left corner of the board; the rest
    of the board is wall."""
    lines = [name]
    for r in range(PACK["ROWS"]):
        row = rows[r] if r < len(rows) else ""
        lines.append(row.ljust(PACK["COLUMNS"], "#"))
    return "\n".join(lines) + "\n"


def codes_of(text):
    name, codes, errors = PACK["parse_map"](text)
    assert codes is not None, errors
    return codes


def check(text):
    errors, summary = PACK["check_level"](codes_of(text))
    return errors, summary


def snake(steps):
    """The rows of a level whose only walk to the door takes exactly steps steps: corridors on
    every other row, joined at alternate ends, the figure somewhere along the first one and the
    door on the edge after the last."""
    for turns in range(8):
        start = 17 + 17 * turns - steps  # the figure's column on the first corridor
        if 1 <= start <= 16:
            break
    else:
        raise ValueError("no snake takes %d steps" % steps)
    rows = []
    for k in range(turns + 1):
        corridor = "." * 16
        if k == 0:
            corridor = "." * (start - 1) + "P" + "." * (16 - start)
        last = k == turns
        if k % 2 == 0:
            rows.append("#" + corridor + ("D" if last else "#"))
        else:
            rows.append(("D" if last else "#") + corridor + "#")
        if not last:
            # the wall row below, open at the end this corridor runs to
            rows.append("#" * 16 + ".#" if k % 2 == 0 else "#.")
    return rows


class ShippedPack(unittest.TestCase):
    def test_the_committed_pack_is_what_the_maps_build(self):
        with tempfile.TemporaryDirectory() as out:
            with contextlib.redirect_stdout(io.StringIO()):
                self.assertEqual(PACK["main"](["make-pack.py", out]), 0)
            built = sorted(p.relative_to(out) for p in pathlib.Path(out).rglob("*") if p.is_file())
            shipped = sorted(p.relative_to(SHIPPED) for p in SHIPPED.rglob("*") if p.is_file())
            self.assertEqual(built, shipped)
            for rel in built:
                self.assertEqual((pathlib.Path(out) / rel).read_bytes(),
                                 (SHIPPED / rel).read_bytes(),
                                 "%s is not what the maps build: run make-pack.py" % rel)


class WalkLength(unittest.TestCase):
    def test_the_walk_may_take_up_to_the_limit(self):
        limit = PACK["WALK_MAX"]
        for steps, refused in ((limit - 16, False), (limit, False), (limit + 2, True)):
            with self.subTest(steps=steps):
                text = level(*snake(steps))
                walk = PACK["cheapest_walk"](codes_of(text), codes_of(text).index(1))
                self.assertEqual(len(walk) - 1, steps)
                errors, _ = check(text)
                self.assertEqual(bool(errors), refused, errors)
                if refused:
                    self.assertIn("takes %d steps, more than %d" % (steps, limit), errors[0])


class WeaponsPayOff(unittest.TestCase):
    CASES = {
        # A row of traps before the door: the walk takes it, a shot clears it.
        "a shot makes the way safe": (False, (
            "#P.pa.tttt.......D",)),
        # The same row with a way round that is only a little longer than the shot's.
        "a shot that saves a few steps": (True, (
            "#P.pa.tttt.......D",
            "#.....#....#.....#",
            "#................#")),
        # The way round is twice as long: the shot is clearly shorter.
        "a shot that halves the way": (False, (
            "#P.pa.tttt.......D",
            "#.....######.....#",
            "#.....######.....#",
            "#.....######.....#",
            "#.....######.....#",
            "#................#")),
        # A wall between the figure and the door, and the grenade on the way.
        "a grenade opens a short way": (False, (
            "#P.g..#.........D#",
            "#.....#.........##",
            "#.....#.........##",
            "#.....#.........##",
            "#.....#.........##",
            "#...............##")),
        # The grenade lies off the way, and no wall is worth opening.
        "a grenade with nothing to open": (True, (
            "#gP..............D",)),
        # A pistol without ammo is no weapon: nothing to check.
        "a pistol and no ammo": (False, (
            "#P.p.tt..........D",)),
    }

    def test_a_weapon_must_make_the_way_safer_or_clearly_shorter(self):
        for what, (refused, rows) in self.CASES.items():
            with self.subTest(what):
                errors, summary = check(level(*rows))
                self.assertEqual(bool(errors), refused, errors or summary)
                if refused:
                    self.assertIn("lie here for nothing", errors[0])

    def test_the_way_found_plays_to_the_door(self):
        text = level("#P.pa.tttt.......D")
        codes = codes_of(text)
        traps, keys = PACK["weapon_route"](codes, codes.index(1), 4)
        self.assertEqual(traps, 0)
        self.assertEqual(keys, ["Right"] * 4 + ["Ctrl"] + ["Right"] * 12)
        self.assertEqual(PACK["replay"](codes, codes.index(1), keys), (0, 100, 3))
        # The walk pays for the traps: three cost 90 health, the fourth a life.
        self.assertEqual(PACK["replay"](codes, codes.index(1), ["Right"] * 16), (4, 100, 2))


class Weapons(unittest.TestCase):
    """The bullets and grenades of the search, held against the game's rules on small rows."""

    CASES = {
        # keys pressed from the start, the row afterwards (P where the figure stands)
        "a bullet clears items and traps up to a wall":
            ("#Pp.ahtmt#a.....D", ["Right", "Right", "Right", "Ctrl"],
             "#...P....#a.....D"),
        "a bullet stops at a door":
            ("#Ppatttt.D", ["Right", "Right", "Ctrl"], "#..P.....D"),
        "a grenade flies over empty cells to the first thing":
            ("#Pg...m.#..D", ["Right", "Shift"], "#.P.....#..D"),
        "a grenade opens a wall, not the one behind it":
            ("#Pg...##..D", ["Right", "Shift"], "#.P....#..D"),
        "shots go the way of the last step":
            ("#mPpa.t#", ["Right", "Right", "Left", "Ctrl"], "#..P..t#"),
    }

    def play(self, rows, keys):
        codes = codes_of(level(*rows.split("\n")))
        state = PACK["start_state"](codes, codes.index(1))
        for key in keys:
            done = PACK["press"](state, key)
            self.assertIsNotNone(done, "%s changed nothing" % key)
            state = done[0]
        return state

    def row_of(self, state, rows):
        cell, _, board = state[:3]
        out = []
        for r, row in enumerate(rows.split("\n")):
            start = r * PACK["COLUMNS"]
            chars = {code: ch for ch, code in PACK["LEGEND"].items()}
            out.append("".join("P" if start + c == cell else chars[board[start + c]]
                               for c in range(len(row))))
        return "\n".join(out)

    def test_shots_and_throws(self):
        for what, (rows, keys, after) in self.CASES.items():
            with self.subTest(what):
                self.assertEqual(self.row_of(self.play(rows, keys), rows), after)

    def test_keys_that_change_nothing(self):
        codes = codes_of(level("#Pg.D", "##.##"))
        state = PACK["start_state"](codes, codes.index(1))
        self.assertIsNone(PACK["press"](state, "Ctrl"), "a shot without the pistol")
        self.assertIsNone(PACK["press"](state, "Up"), "a step off the board")
        self.assertIsNone(PACK["press"](state, "Left"), "a step into a wall")
        state = PACK["press"](state, "Right")[0]
        # The grenade would fly over the empty cell into the door, which it can't open.
        self.assertIsNone(PACK["press"](state, "Shift"), "a throw at a door")
        self.assertEqual(PACK["press"](state, "Down")[0][0], codes.index(1) + 1 + 18)



class GameRules(unittest.TestCase):
    """The script's board geometry, bullets and grenades held against the game's own rules:
    playroute plays the same keys on the same level with the game's board, moves and flights,
    and after each key the figure's cell, the board and the counters the script keeps must be
    the game's. The end-to-end walk of the pack plays the solver's routes, not these."""

    ROUTE_NAMES = {"Left": "L", "Right": "R", "Up": "U", "Down": "D", "Ctrl": "Ctrl",
                   "Shift": "Shift"}

    def setUp(self):
        if not PLAYROUTE:
            self.skipTest("GLIMBO_PLAYROUTE names no playroute (make test sets it)")

    def play_in_game(self, jobs):
        """Each (codes, keys) played by the game: its results and its positions, the start's
        first."""
        with tempfile.TemporaryDirectory() as folder:
            lines = []
            for i, (codes, keys) in enumerate(jobs):
                path = pathlib.Path(folder) / ("%d.lev" % i)
                path.write_bytes(PACK["level_bytes"](codes))
                lines.append("%s\t%s" % (path, " ".join(self.ROUTE_NAMES[k] for k in keys)))
            done = subprocess.run([PLAYROUTE], input="\n".join(lines) + "\n", text=True,
                                  capture_output=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        played = [json.loads(line) for line in done.stdout.splitlines()]
        self.assertEqual(len(played), len(jobs))
        for job in played:
            self.assertEqual(job["load"], "Ok", job["level"])
        return played

    @staticmethod
    def seen(cell, board, counters):
        """What both sides can tell of a position: the keys' cell (the board's numbers, from
        1), the cells with the figure in its own, and the counters."""
        cells = list(board)
        cells[cell] = PACK["LEGEND"]["P"]
        return dict(focus=cell + 1, cells=cells, **counters)

    def script_play(self, codes, keys):
        """The script's own play of the keys: the positions after each, the start's first, and
        "door" for the step into it."""
        state, stepped_on = PACK["start_state"](codes, codes.index(1)), []
        positions = []
        for key in (None,) + tuple(keys):
            if key is not None:
                done = PACK["press"](state, key)
                self.assertIsNotNone(done, "%s changes nothing to the script" % key)
                state, code = done
                if state is None:
                    positions.append("door")
                    break
                stepped_on.append(code)
            cell, _, board, pistol, ammo, grenades = state
            health, lives = PACK["outcome"](stepped_on)
            positions.append(self.seen(cell, board, dict(
                pistol=pistol, ammo=ammo, grenades=grenades, health=health, lives=lives)))
        return positions

    def game_positions(self, job):
        positions = []
        for result, p in zip(["played"] + job["results"], job["positions"]):
            if result == "door":
                positions.append("door")
                continue
            self.assertEqual(result, "played")
            counters = {k: p[k] for k in ("pistol", "ammo", "grenades", "health", "lives")}
            positions.append(self.seen(p["focus"] - 1, p["cells"], counters))
        return positions

    def assert_same_play(self, codes, keys, job, what):
        script, game = self.script_play(codes, keys), self.game_positions(job)
        for i, (ours, theirs) in enumerate(zip(script, game)):
            self.assertEqual(ours, theirs, "%s: after %d keys (%s) the script and the game part"
                             % (what, i, " ".join(keys[:i])))
        self.assertEqual(len(script), len(game), what)

    def test_every_step_off_every_cell_is_the_games(self):
        codes = [PACK["LEGEND"]["."]] * (PACK["COLUMNS"] * PACK["ROWS"])
        jobs = []
        for cell in range(len(codes)):
            board = codes[:cell] + [PACK["LEGEND"]["P"]] + codes[cell + 1:]
            jobs += [(board, [key]) for key in KEYS]
        played = self.play_in_game(jobs)
        for (board, [key]), job in zip(jobs, played):
            cell = board.index(PACK["LEGEND"]["P"])
            nxt = STEPS[cell][KEYS.index(key)]
            with self.subTest(cell=cell, key=key):
                # Past the edge the figure stays where it is.
                self.assertEqual(job["positions"][-1]["focus"] - 1,
                                 cell if nxt is None else nxt)

    def test_shots_and_throws_are_the_games(self):
        jobs = []
        for what, (rows, keys, _) in Weapons.CASES.items():
            jobs.append((codes_of(level(*rows.split("\n"))), keys))
        for (codes, keys), job, what in zip(jobs, self.play_in_game(jobs), Weapons.CASES):
            with self.subTest(what):
                self.assert_same_play(codes, keys, job, what)

    # Keys the script never presses, as they change nothing on the board (the game may use up
    # the shot or the grenade): rows, the keys before, the key.
    NOTHING = {
        "a throw at a door": ("#Pg.D", ["Right"], "Shift"),
        "a throw at a door next to the figure": ("#PgD", ["Right"], "Shift"),
        "a throw over empty cells off the board": ("#Pg" + "." * 15, ["Right"], "Shift"),
        "a shot that meets only a wall": ("#Ppa#", ["Right", "Right"], "Ctrl"),
        "a shot without the pistol": ("#Pa.D", ["Right"], "Ctrl"),
        "a throw without a grenade": ("#P..D", [], "Shift"),
        "a step into a wall": ("#P#", [], "Right"),
    }

    def test_what_changes_nothing_to_the_script_changes_nothing_on_the_games_board(self):
        jobs = [(codes_of(level(rows)), before + [key])
                for rows, before, key in self.NOTHING.values()]
        for (codes, keys), job, what in zip(jobs, self.play_in_game(jobs), self.NOTHING):
            with self.subTest(what):
                self.assert_same_play(codes, keys[:-1], {**job, "results": job["results"][:-1],
                                                         "positions": job["positions"][:-1]},
                                      what)
                state = PACK["start_state"](codes, codes.index(1))
                for key in keys[:-1]:
                    state = PACK["press"](state, key)[0]
                self.assertIsNone(PACK["press"](state, keys[-1]),
                              "the script has %s change the board" % keys[-1])
                self.assertEqual(job["results"][-1], "played")
                board = [{k: p[k] for k in ("focus", "cells")} for p in job["positions"][-2:]]
                self.assertEqual(board[1], board[0], "%s changed the game's board" % keys[-1])

    def test_the_weapons_ways_through_the_shipped_levels_are_the_games(self):
        jobs, names = [], []
        for path in sorted(HERE.glob("[0-9][0-9]-*.txt")):
            codes = codes_of(path.read_text())
            if not PACK["holds_weapon"](codes):
                continue
            start = codes.index(1)
            walk = PACK["cheapest_walk"](codes, start)
            traps = sum(codes[cell] == PACK["TRAP"] for cell in walk)
            jobs.append((codes, PACK["weapon_route"](codes, start, traps)[1]))
            names.append(path.name)
        self.assertGreaterEqual(len(jobs), 8)
        for (codes, keys), job, name in zip(jobs, self.play_in_game(jobs), names):
            with self.subTest(name):
                self.assertEqual(job["results"][-1], "door", name)
                self.assert_same_play(codes, keys, job, name)


class GameFigures(unittest.TestCase):
    """The script's figures and tile codes are the game's: playroute --rules writes them from
    the game's own rules and tiles."""

    def setUp(self):
        if not PLAYROUTE:
            self.skipTest("GLIMBO_PLAYROUTE names no playroute (make test sets it)")
        done = subprocess.run([PLAYROUTE, "--rules"], text=True, capture_output=True,
                              timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.game = json.loads(done.stdout)

    def test_the_board_and_the_counters(self):
        ours = dict(columns=levelrules.COLUMNS, rows=levelrules.ROWS,
                    full_health=levelrules.MAX_HEALTH, start_lives=levelrules.START_LIVES,
                    trap_damage=levelrules.TRAP_DAMAGE)
        self.assertEqual(ours, {k: self.game[k] for k in ours})
        pick_ups = dict(Health=levelrules.HEALTH_BONUS, Life=levelrules.LIFE_BONUS,
                        Ammo=levelrules.AMMO_BONUS, Grenade=levelrules.GRENADE_BONUS)
        self.assertEqual(pick_ups, {k: self.game["pick_ups"][k] for k in pick_ups})

    def test_each_map_character_stands_for_the_games_code_of_its_tile(self):
        for char, (name, code) in levelrules.TILES.items():
            with self.subTest(char=char, tile=name):
                self.assertEqual(code, self.game["tiles"].get(name))
        # One character a tile, and no two for one.
        self.assertEqual(len({name for name, _ in levelrules.TILES.values()}),
                         len(levelrules.TILES))


class GameChecker(unittest.TestCase):
    """The script hands the pack it wrote to the game's own checker, which plays every level by
    the game's rules: its failure, and a level it does not prove winnable, are the script's."""

    def build(self, checker, routes=None):
        out = io.StringIO()
        with tempfile.TemporaryDirectory() as folder:
            args = ["make-pack.py", "--check-with", checker]
            if routes is not None:
                args += ["--routes", str(routes)]
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
                status = PACK["main"](args + [folder])
        return status, out.getvalue()

    def fake_checker(self, folder, lines, status=0):
        """A stand-in for glimbo-check that prints these lines and exits with status."""
        script = pathlib.Path(folder) / "glimbo-check"
        script.write_text("#!/bin/sh\ncat <<'EOF'\n%s\nEOF\nexit %d\n" % ("\n".join(lines), status))
        script.chmod(0o755)
        return str(script)

    def test_the_shipped_pack_is_proven_winnable_by_the_games_solver(self):
        checker = os.environ.get("GLIMBO_CHECK")
        if not checker:
            self.skipTest("GLIMBO_CHECK names no glimbo-check (make test sets it)")
        with tempfile.TemporaryDirectory() as folder:
            routes = pathlib.Path(folder) / "routes.txt"
            status, output = self.build(checker, routes)
            self.assertEqual(status, 0, output)
            self.assertIn("Glimbo Trail.pak: ok: 10 levels\n", output)
            self.assertEqual(output.count(": ok: loads; 1 player; a door in reach; "
                                          "no border picture; won in "), 10, output)
            self.assertEqual(routes.read_text(), (HERE / "routes.txt").read_text(),
                             "routes.txt is not what the solver finds: run make-pack.py "
                             "--check-with build/game/glimbo-check --routes "
                             "tools/levels/routes.txt resources/pack")

    def test_a_failing_checker_fails_the_script(self):
        status, output = self.build(shutil.which("false"))
        self.assertEqual(status, 1, output)
        self.assertIn("glimbo-check failed the pack", output)

    def test_a_level_not_proven_winnable_fails_the_script(self):
        lines = ['Level%d.lev "L%d": ok: loads; won in 2 actions: R Ctrl; at the door health '
                 '100, 3 lives' % (n, n) for n in range(1, 4)]
        # Not decided is only a warning to the checker, but no proof.
        lines[1] = ('Level2.lev "L2": warning: loads; not decided within the limit of 1000000 '
                    'states, which took 61.0 MB')
        with tempfile.TemporaryDirectory() as folder:
            out = io.StringIO()
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
                routes = PACK["run_checker"](self.fake_checker(folder, lines), "P.pak", 3)
            self.assertIsNone(routes, out.getvalue())
            self.assertIn("glimbo-check did not prove level 2 winnable", out.getvalue())
            # With all three won, the routes are the checker's.
            lines[1] = 'Level2.lev "L2": ok: loads; won in 1 action: L; at the door'
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
                routes = PACK["run_checker"](self.fake_checker(folder, lines), "P.pak", 3)
            self.assertEqual(routes, {1: "R Ctrl", 2: "L", 3: "R Ctrl"})
            self.assertTrue(PACK["routes_text"](routes).endswith(
                "\nLevel1: R Ctrl\nLevel2: L\nLevel3: R Ctrl\n"))


if __name__ == "__main__":
    unittest.main()
