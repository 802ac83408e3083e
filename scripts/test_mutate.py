#!/usr/bin/env python3
"""Tests of scripts/mutate (the package scripts/mutation) that need no build: which mutants each
operator makes of small C++ snippets, what is never mutated, the sample, the list of accepted
survivors, and the command line."""

import contextlib
import io
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

from mutation import operators, report, selection, settings, survivors  # noqa: E402


def in_function(statement):
    return "void f()\n{\n    %s\n}\n" % statement


def mutated_lines(src, operator):
    return sorted(m.mutated for m in operators.find_mutants("x.cpp", src) if m.operator == operator)


class Operators(unittest.TestCase):
    # (operator, statement in a function body, the statement as each mutant has it)
    ROWS = [
        ("relational", "x = a < b;", ["x = a <= b;", "x = a >= b;"]),
        ("relational", "x = a <= b;", ["x = a < b;", "x = a > b;"]),
        ("relational", "x = a > b;", ["x = a <= b;", "x = a >= b;"]),
        ("relational", "x = a >= b;", ["x = a < b;", "x = a > b;"]),
        ("relational", "x = a == b;", ["x = a != b;"]),
        ("relational", "x = a != b;", ["x = a == b;"]),
        ("relational", "x = std::min<qsizetype>(a, b);", []),
        ("relational", "QList<QList<int>> x;", []),
        ("relational", "std::array<int, Cells + 1> x{};", []),
        ("relational", "std::function<void(int)> f;", []),
        ("relational", "x = static_cast<int>(y);", []),
        ("relational", "if (a < n && b > m) g();", ["if (a < n && b <= m) g();",
                                                   "if (a < n && b >= m) g();",
                                                   "if (a <= n && b > m) g();",
                                                   "if (a >= n && b > m) g();"]),
        ("arithmetic", "x = a + b;", ["x = a - b;"]),
        ("arithmetic", "x = a - b;", ["x = a + b;"]),
        ("arithmetic", "x = a * b;", ["x = a / b;"]),
        ("arithmetic", "x = a / b;", ["x = a * b;"]),
        ("arithmetic", "x = a % b;", ["x = a * b;"]),
        ("arithmetic", "x += 2;", ["x -= 2;"]),
        ("arithmetic", "x = a*b;", ["x = a/b;"]),
        ("arithmetic", "QWidget *w = p;", []),
        ("arithmetic", "const char *data = p;", []),
        ("arithmetic", "x = -a;", []),
        ("arithmetic", "x = {-1, 1};", []),
        ("arithmetic", "s = QStringLiteral(\"a\") + t;", []),
        ("arithmetic", "s = t + QLatin1Char('/');", []),
        ("arithmetic", "s += QLatin1Char('/');", []),
        ("constant", "x = 5;", ["x = 4;", "x = 6;"]),
        ("constant", "x = 0;", ["x = -1;", "x = 1;"]),
        ("constant", "x = 0x10;", ["x = 0x11;", "x = 0xf;"]),
        ("constant", "x = 2u;", ["x = 1u;", "x = 3u;"]),
        ("constant", "x = 0u;", ["x = 1u;"]),
        ("constant", "x = 64 * 1'024;", ["x = 63 * 1'024;", "x = 64 * 1023;", "x = 64 * 1025;",
                                          "x = 65 * 1'024;"]),
        ("constant", "x = y-0;", ["x = y-(-1);", "x = y-1;"]),
        ("constant", "x = 1.5;", []),
        ("constant", "virtual int run(QDialog &d) const = 0;", []),
        ("logical", "x = a && b;", ["x = a || b;"]),
        ("logical", "x = a || b;", ["x = a && b;"]),
        ("logical", "auto &&r = g();", []),
        ("negate", "if (x) y = 1;", ["if (!(x)) y = 1;"]),
        ("negate", "while (a < b) ++a;", ["while (!(a < b)) ++a;"]),
        ("negate", "} else if (ok) {", ["} else if (!(ok)) {"]),
        ("negate", "if (const int n = g()) h(n);", []),
        ("negate", "if (QFile *f = g()) h(f);", []),
        ("call", "g(1);", [";"]),
        ("call", "obj.g(a, b);", [";"]),
        ("call", "p->g();", [";"]),
        ("call", "ns::Base::g();", [";"]),
        ("call", "m_items[k].g(x);", [";"]),
        ("call", "emit changed(n);", [";"]),
        ("call", "if (p) p->run();", ["if (p) ;"]),
        ("call", "QFile file(path);", []),
        ("call", "x = g();", []),
        ("call", "return g();", []),
        ("call", "g(1) = 2;", []),
        ("call", "Q_UNUSED(x);", []),
        ("call", "for (int i = 0; step(i); ) {}", []),
        ("boolean", "x = true;", ["x = false;"]),
        ("boolean", "x = false;", ["x = true;"]),
    ]

    def test_each_operator_makes_the_mutants_of_a_statement(self):
        for operator, statement, expected in self.ROWS:
            with self.subTest(operator=operator, statement=statement):
                self.assertEqual(mutated_lines(in_function(statement), operator), sorted(expected))

    def test_calls_are_removed_only_where_statements_stand(self):
        src = ("class A : public B\n{\npublic:\n    A(int n);\n"
               "    void f() { g(); }\n    int m = h(2);\n};\n"
               "A::A(int n) : B(n), m(n) { start(); }\n"
               "void A::k(int key)\n{\n    switch (key) {\n    case 1: go(); break;\n"
               "    default: x = c ? a : stop(); break;\n    }\n"
               "    connect(this, &A::done, this, [this] { finish(); });\n}\n")
        self.assertEqual(mutated_lines(src, "call"), sorted([
            "void f() { ; }",
            "A::A(int n) : B(n), m(n) { ; }",
            "case 1: ; break;",
            "connect(this, &A::done, this, [this] { ; });",
            ";",
        ]))

    def test_a_call_over_several_lines_is_removed_whole(self):
        src = in_function("show(a,\n         b);")
        found = [m for m in operators.find_mutants("x.cpp", src) if m.operator == "call"]
        self.assertEqual([(m.line, m.col, m.original, m.mutated) for m in found],
                         [(3, 5, "show(a, b);", ";")])
        self.assertEqual(operators.apply_edits(src, found[0].edits), in_function(";"))

    def test_places_are_the_line_and_column_of_the_changed_token(self):
        src = "/* one\n   two */\nint f(int a, int b) { return a + b; }\n"
        found = [(m.operator, m.line, m.col) for m in operators.find_mutants("x.cpp", src)]
        self.assertEqual(found, [("arithmetic", 3, 32)])


class NeverMutated(unittest.TestCase):
    def test_comments_literals_directives_and_assertions_are_left_alone(self):
        src = ("#include <vector>\n"
               "#define TWICE(x) ((x) + (x) \\\n    + 1 < 2)\n"
               "// if (a < b) foo(1);\n"
               "/* x = a + 2; if (true) */\n"
               "void f()\n{\n"
               "    Q_ASSERT(n < 3 && ok);\n"
               "    Q_ASSERT(n > 0\n             || ok);\n"
               "    static_assert(sizeof(int) == 4);\n"
               "    log(\"a < b && c + 1 true\", '+');\n"
               "    log(R\"(if (x) y - 1 \" false)\", u8\"2 * 3\");\n"
               "    x = a < b; // 7 - 1\n"
               "}\n")
        found = operators.find_mutants("x.cpp", src)
        self.assertEqual(sorted((m.operator, m.line) for m in found),
                         [("call", 12), ("call", 13), ("relational", 14), ("relational", 14)])


class Sampling(unittest.TestCase):
    SRC = in_function("\n    ".join(
        ["if (a%d < %d && b || c) g%d(x + %d, true);" % (k, k, k, k) for k in range(12)]))

    def picks(self, per_file, seed, path="play/x.cpp"):
        found = operators.find_mutants(path, self.SRC)
        return [(m.line, m.col, m.operator, m.after)
                for m in selection.sample(found, path, per_file, seed)]

    def test_the_same_seed_picks_the_same_mutants(self):
        first = self.picks(6, "13")
        self.assertEqual(len(first), 6)
        self.assertEqual(self.picks(6, "13"), first)
        self.assertNotEqual(self.picks(6, "14"), first)

    def test_each_file_has_its_own_draw(self):
        self.assertNotEqual(self.picks(6, "13", "play/x.cpp"), self.picks(6, "13", "play/y.cpp"))

    def test_the_sample_spreads_over_the_operators_in_source_order(self):
        picks = self.picks(7, "13")
        self.assertEqual(sorted(p[2] for p in picks), sorted(
            ["relational", "arithmetic", "constant", "logical", "negate", "call", "boolean"]))
        places = [p[:2] for p in picks]
        self.assertEqual(places, sorted(places))

    def test_a_small_sample_is_not_always_of_the_same_operators(self):
        seen = {p[2] for seed in range(20) for p in self.picks(3, str(seed))}
        self.assertEqual(seen, set(settings.OPERATORS))

    def test_a_larger_sample_holds_the_smaller_one(self):
        self.assertLess(set(self.picks(4, "13")), set(self.picks(9, "13")))

    def test_a_full_run_or_a_small_file_takes_every_mutant(self):
        everything = operators.find_mutants("play/x.cpp", self.SRC)
        self.assertEqual(len(self.picks(None, "13")), len(everything))
        self.assertEqual(len(self.picks(len(everything) + 5, "13")), len(everything))

    def test_workers_take_batches_of_one_file_in_the_plans_order(self):
        plan = [m for path in ("play/x.cpp", "play/y.cpp")
                for m in operators.find_mutants(path, self.SRC)[:11]]
        cut = selection.batches(plan, 4)
        self.assertEqual([[m.file for m in b] for b in cut],
                         [["play/x.cpp"] * 4, ["play/x.cpp"] * 4, ["play/x.cpp"] * 3,
                          ["play/y.cpp"] * 4, ["play/y.cpp"] * 4, ["play/y.cpp"] * 3])
        self.assertEqual([m for b in cut for m in b], plan)


class Targets(unittest.TestCase):
    def test_the_libraries_are_found_and_game_is_picked_up_when_it_exists(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            for rel in ("board/board.cpp", "board/board.h", "board/CMakeLists.txt",
                        "app/main.cpp", "tests/tst_board.cpp", "levels/sub/reader.cpp"):
                (root / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / rel).write_text("")
            self.assertEqual(selection.target_files(root),
                             ["board/board.cpp", "board/board.h", "levels/sub/reader.cpp"])
            (root / "game").mkdir()
            (root / "game/rules.cpp").write_text("")
            self.assertIn("game/rules.cpp", selection.target_files(root))

    def test_files_are_chosen_by_path_folder_or_pattern(self):
        files = ["board/board.cpp", "play/flights.cpp", "play/flights.h", "levels/a.cpp"]
        self.assertEqual(selection.select_files(files, ["play/"]),
                         ["play/flights.cpp", "play/flights.h"])
        self.assertEqual(selection.select_files(files, ["*.cpp", "play/flights.h"]), files[:1]
                         + ["levels/a.cpp", "play/flights.cpp", "play/flights.h"])
        with self.assertRaises(SystemExit):
            selection.select_files(files, ["nowhere/"])


class SurvivorsList(unittest.TestCase):
    SRC = in_function("if (step > 0 && ok)\n        g();")

    def mutant(self, operator, after):
        return next(m for m in operators.find_mutants("play/x.cpp", self.SRC)
                    if m.operator == operator and m.after == after)

    def read(self, text):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "survivors.md"
            path.write_text(text, encoding="utf-8")
            return survivors.read_survivors(path)

    def test_an_entry_matches_by_file_operator_and_text_not_by_line(self):
        entries, problems = self.read(
            "# Survivors\n\n"
            "- play/x.cpp:40: relational `if (step > 0 && ok)` -> `if (step >= 0 && ok)`"
            " — equivalent: step is never 0 here\n")
        self.assertEqual(problems, [])
        self.assertEqual(len(entries), 1)
        self.assertIs(survivors.accepted_entry(entries, self.mutant("relational", ">=")),
                      entries[0])
        self.assertIsNone(survivors.accepted_entry(entries, self.mutant("relational", "<=")))
        self.assertIsNone(survivors.accepted_entry(entries, self.mutant("constant", "1")))

    def test_an_entry_of_another_operator_or_file_does_not_match(self):
        entries, _ = self.read(
            "- play/x.cpp:3: constant `if (step > 0 && ok)` -> `if (step >= 0 && ok)`"
            " — equivalent: wrong operator\n"
            "- play/y.cpp:3: relational `if (step > 0 && ok)` -> `if (step >= 0 && ok)`"
            " — equivalent: wrong file\n")
        self.assertEqual(len(entries), 2)
        self.assertIsNone(survivors.accepted_entry(entries, self.mutant("relational", ">=")))

    def test_an_entry_may_go_without_backquotes_and_with_a_column(self):
        entries, _ = self.read("play/x.cpp:3:15: logical if (step > 0 && ok) -> "
                               "if (step > 0 || ok) — not worth a rule: a log line\n")
        self.assertIsNotNone(survivors.accepted_entry(entries, self.mutant("logical", "||")))

    def test_an_entry_without_a_kind_of_reason_is_refused(self):
        entries, problems = self.read("- play/x.cpp:3: call `g();` -> `;` — harmless\n")
        self.assertEqual(entries, [])
        self.assertEqual(len(problems), 1)

    def test_examples_in_fences_are_not_entries(self):
        entries, problems = self.read("```\n- play/x.cpp:3: call `g();` -> `;` — equivalent: "
                                      "an example\n```\n")
        self.assertEqual((entries, problems), ([], []))

    def test_a_report_again_sorts_the_survivors_by_the_list_as_it_is_now(self):
        entries, _ = self.read("- play/x.cpp:3: relational `if (step > 0 && ok)` -> "
                               "`if (step >= 0 && ok)` — equivalent: step is never 0 here\n")

        def row(m, status):
            return {"file": m.file, "line": m.line, "column": m.col, "operator": m.operator,
                    "from": m.before, "to": m.after, "original": m.original,
                    "mutated": m.mutated, "status": status, "killed_by": []}

        # Listed now, though it survived; accepted once, though no longer listed; killed.
        run = {"files": [{"file": "play/x.cpp", "candidates": 9}], "mutants": [
            row(self.mutant("relational", ">="), "surviving"),
            row(self.mutant("relational", "<="), "accepted"),
            row(self.mutant("constant", "1"), "killed")]}
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "mutants.json"
            path.write_text(json.dumps(run), encoding="utf-8")
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                self.assertEqual(report.report_again(path, entries), 0)
        text = out.getvalue()
        self.assertIn("Surviving mutants (1):\nplay/x.cpp:3:", text)
        self.assertIn("`if (step <= 0 && ok)`", text.split("Accepted")[0])
        self.assertIn("Accepted survivors (1):\nplay/x.cpp:3:", text)
        self.assertIn("`if (step >= 0 && ok)`", text.split("Accepted")[1])

    def test_the_list_beside_the_tool_reads_without_problems(self):
        _entries, problems = survivors.read_survivors(settings.SURVIVORS_FILE)
        self.assertTrue(settings.SURVIVORS_FILE.exists())
        self.assertEqual(problems, [])


class CommandLine(unittest.TestCase):
    """scripts/mutate as make and the README run it: the list of a small plan, and the refusals,
    before anything is built."""

    def mutate(self, *args):
        return subprocess.run([sys.executable, str(HERE / "mutate"), *args], cwd=HERE.parent,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def test_the_list_of_a_plan_names_each_mutant_and_counts_them(self):
        done = self.mutate("--list", "--files", "board/board.cpp", "--per-file", "3")
        self.assertEqual(done.returncode, 0, done.stdout)
        lines = done.stdout.splitlines()
        src = (settings.ROOT / "board/board.cpp").read_text(encoding="utf-8")
        picked = selection.sample(operators.find_mutants("board/board.cpp", src),
                                  "board/board.cpp", 3, str(settings.DEFAULT_SEED))
        self.assertEqual(lines[:-1], ["%s: %s %s" % (m.where, m.operator, m.change)
                                      for m in picked])
        self.assertRegex(lines[-1], r"^3 mutants of \d+ in 1 files$")

    def test_wrong_use_is_refused_before_anything_runs(self):
        for args in (["--workers", "0"], ["--per-file", "0"], ["--operators", "shuffle"],
                     ["--list", "--files", "nowhere/"]):
            with self.subTest(args=args):
                done = self.mutate(*args)
                self.assertNotEqual(done.returncode, 0, done.stdout)


if __name__ == "__main__":
    unittest.main()
