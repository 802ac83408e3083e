#!/usr/bin/env python3
"""Tests of the pack script: the shipped pack is what the maps build, and the checks refuse the
levels they are there to refuse."""

import contextlib
import io
import os
import pathlib
import runpy
import shutil
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
SCRIPT = HERE / "make-pack.py"
PACK = runpy.run_path(str(SCRIPT))
SHIPPED = HERE.parent.parent / "resources" / "pack"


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
