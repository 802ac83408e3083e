"""What a run found: the table of the files, the survivors, and mutants.json."""

import json
from pathlib import Path

from .settings import ROOT
from .survivors import sort_survivors


def log(msg=""):
    print(msg, flush=True)



STATUSES = ("killed", "timeout", "surviving", "accepted", "stillborn", "unchanged")


def tally(results, files, candidates):
    rows = []
    for f in files:
        mine = [r for r in results if r["file"] == f]
        row = {"file": f, "candidates": candidates.get(f, 0), "tried": len(mine)}
        for s in STATUSES:
            row[s] = sum(1 for r in mine if r["status"] == s)
        rows.append(row)
    return rows


def print_report(rows, results):
    log()
    head = ("file", "mutants", "tried", "killed", "timeout", "surviving", "accepted",
            "stillborn", "unchanged")
    width = max([len(r["file"]) for r in rows] + [len("total")])
    fmt = "%-" + str(width) + "s" + " %9s" * (len(head) - 1)
    log(fmt % head)
    total = {k: 0 for k in ("candidates", "tried") + STATUSES}
    for r in rows:
        log(fmt % ((r["file"], r["candidates"], r["tried"]) + tuple(r[s] for s in STATUSES)))
        for k in total:
            total[k] += r[k]
    log(fmt % (("total", total["candidates"], total["tried"])
               + tuple(total[s] for s in STATUSES)))
    log("killed counts the mutants some test failed on; timeout those whose run did not end in "
        "time (killed too);\nstillborn those that did not compile; unchanged those the compiler "
        "made the same code of.")
    for status, title in (("surviving", "Surviving mutants"), ("accepted", "Accepted survivors")):
        mine = [r for r in results if r["status"] == status]
        if mine:
            log()
            log("%s (%d):" % (title, len(mine)))
            for r in mine:
                log("%s:%d:%d: %s `%s` -> `%s`" % (r["file"], r["line"], r["column"],
                                                   r["operator"], r["original"], r["mutated"]))


def shown(path):
    """A path as the reader knows it: from the top of the tree when it lies in it."""
    if path is None:
        return None
    try:
        return Path(path).resolve().relative_to(ROOT).as_posix()
    except ValueError:
        return str(path)


def write_json(path, data):
    tmp = path.with_suffix(".tmp")
    tmp.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    tmp.replace(path)


def report_again(json_path, entries):
    """The report of a finished run, with its survivors sorted anew into surviving and
    accepted by the list as it is now: for after the list has been worked through."""
    try:
        data = json.loads(json_path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        log("mutate: no run to report: %s" % e)
        return 2
    results = data.get("mutants", [])
    sort_survivors(results, entries)
    files = [row["file"] for row in data.get("files", [])]
    candidates = {row["file"]: row["candidates"] for row in data.get("files", [])}
    print_report(tally(results, files, candidates), results)
    log()
    log("mutate: %d mutants of the run started %s, which took %.0f min"
        % (len(results), data.get("started", "?"), data.get("seconds", 0) / 60))
    return 0
