"""The command line of scripts/mutate: what to mutate, the plan of mutants, and what to do with
it (list it, report the last run again, or run it)."""

import argparse
import json
import os
import signal
import sys
from pathlib import Path

from . import run
from .operators import find_mutants
from .report import log, report_again, shown
from .selection import key_of_mutant, key_of_result, sample, select_files, target_files
from .settings import (DEFAULT_PER_FILE, DEFAULT_SEED, DEFAULT_WORKERS, OPERATORS, ROOT,
                       SURVIVORS_FILE, TARGET_DIRS)
from .survivors import read_survivors


def parse_args(argv):
    p = argparse.ArgumentParser(
        prog="scripts/mutate",
        description="Mutation testing of %s: plants one fault at a time in a copy of the tree "
                    "and runs the unit suites against it." % ", ".join(d + "/" for d in TARGET_DIRS),
        epilog="Interrupting it (Ctrl-C) puts the mutated file back and reports what was run.")
    p.add_argument("--full", action="store_true", help="run every mutant instead of a sample")
    p.add_argument("--per-file", type=int, default=DEFAULT_PER_FILE, metavar="N",
                   help="mutants sampled per file (default %(default)s)")
    p.add_argument("--seed", default=str(DEFAULT_SEED),
                   help="seed of the sample (default %(default)s): the same seed picks the same "
                        "mutants of an unchanged file")
    p.add_argument("--files", nargs="+", metavar="PATTERN",
                   help="only these files: paths, folders or shell patterns such as 'play/*.cpp'")
    p.add_argument("--operators", nargs="+", choices=OPERATORS, metavar="OP",
                   help="only these operators: " + " ".join(OPERATORS))
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                   help="tests run at once (ctest -j, default %(default)s)")
    p.add_argument("--workers", type=int, default=DEFAULT_WORKERS, metavar="N",
                   help="mutants run at once, each in a copy and build of its own (default "
                        "%(default)s); the tests' jobs are shared among them")
    p.add_argument("--e2e", action="store_true",
                   help="run the end-to-end tests too (label e2e; minutes per mutant)")
    p.add_argument("--timeout", type=float, metavar="SECONDS",
                   help="a run of the suites that takes longer counts as a timeout (default: "
                        "three times the run without a mutant, plus 30 s)")
    p.add_argument("--survivors", default=str(SURVIVORS_FILE), metavar="FILE",
                   help="survivors listed here are reported as accepted (default: %s; 'none' "
                        "for no list)" % SURVIVORS_FILE.relative_to(ROOT))
    p.add_argument("--out", default=str(ROOT / "build-mutate"), metavar="DIR",
                   help="where the copy, its build and mutants.json go (default %(default)s)")
    p.add_argument("--list", action="store_true",
                   help="list the mutants that would be run, and build nothing")
    p.add_argument("--again", action="store_true",
                   help="run only the survivors of the last run that no entry accepts once more, "
                        "as the files are now, and put their results in its place in "
                        "mutants.json: for after new tests")
    p.add_argument("--report", action="store_true",
                   help="print the report of the last run (mutants.json in --out) again, its "
                        "survivors matched against the survivors list as it is now; runs "
                        "nothing")
    args = p.parse_args(argv)
    if args.workers < 1:
        p.error("--workers needs at least 1")
    if args.per_file < 1:
        p.error("--per-file needs at least 1")
    if args.survivors == "none":
        args.survivors = None
    return args


def _interrupt(_signum, _frame):
    raise KeyboardInterrupt


def last_run(out):
    """The results of the last run in out, or None when there is none to read."""
    try:
        return json.loads((Path(out) / "mutants.json").read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        log("mutate: no run to take the survivors of: %s" % e)
        return None


def make_plan(files, args, per_file, entries, previous):
    """The mutants to run and each file's count of mutants. With `previous`, the survivors of
    the last run that no entry accepts, found again in the files as they are now; otherwise
    the sample. Every entry that matches a mutant is marked used."""
    plan, candidates = [], {}
    for f in files:
        src = (ROOT / f).read_text(encoding="utf-8")
        found = find_mutants(f, src)
        if args.operators:
            found = [m for m in found if m.operator in args.operators]
        candidates[f] = len(found)
        if previous is not None:
            plan += [m for m in found if key_of_mutant(m) in previous
                     and not any(e.matches(m) for e in entries)]
        else:
            plan += sample(found, f, per_file, args.seed)
        for m in found:
            for e in entries:
                if e.matches(m):
                    e.used = True
    return plan, candidates


def tell_unused_entries(entries, candidates, args):
    for e in entries:
        if e.file in candidates and not e.used and not args.operators:
            log("mutate: %s:%d: the entry for %s:%d matches no mutant of the file as it is now"
                % (shown(args.survivors), e.source_line, e.file, e.line))
        e.used = False


def main(argv=None):
    args = parse_args(sys.argv[1:] if argv is None else argv)
    # Stopped by make or a CI-like runner: put the file back as on Ctrl-C.
    signal.signal(signal.SIGTERM, _interrupt)
    files = select_files(target_files(ROOT), args.files)
    per_file = None if args.full else args.per_file
    entries, problems = read_survivors(args.survivors)
    for problem in problems:
        log("mutate: " + problem)

    previous, earlier = None, None
    if args.again:
        # A mutant whose line or text has changed since the last run is a new one, for a run
        # of its own.
        earlier = last_run(args.out)
        if earlier is None:
            return 2
        previous = {key_of_result(r) for r in earlier.get("mutants", [])
                    if r["status"] == "surviving"}
        if not args.files:
            files = [f for f in files if any(k[0] == f for k in previous)]
    plan, candidates = make_plan(files, args, per_file, entries, previous)
    tell_unused_entries(entries, candidates, args)

    if args.list:
        for m in plan:
            log("%s: %s `%s` -> `%s`" % (m.where, m.operator, m.original, m.mutated))
        log("%d mutants of %d in %d files" % (len(plan), sum(candidates.values()), len(files)))
        return 0
    out = Path(args.out).resolve()
    if args.report:
        return report_again(out / "mutants.json", entries)
    return run.run(ROOT, out, args, plan, files, candidates, entries, per_file, earlier)
