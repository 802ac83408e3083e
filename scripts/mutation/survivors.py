"""The list of accepted survivors (scripts/mutate-survivors.md): each survivor that stays, with
its reason."""

import re
from dataclasses import dataclass, field
from pathlib import Path

from .operators import Mutant, collapse
from .settings import OPERATORS


_ENTRY = re.compile(r"^\s*(?:[-*]\s+)?(?P<file>[^\s:`]+):(?P<line>\d+)(?::\d+)?:\s+"
                    r"(?P<op>[a-z]+)\s+(?P<rest>.*)$")
REASON_KINDS = ("equivalent", "not worth a rule")


@dataclass
class Accepted:
    file: str
    line: int
    operator: str
    change: str
    reason: str
    source_line: int  # where the entry stands in the list
    used: bool = field(default=False)

    def matches(self, m):
        if m.file != self.file or m.operator != self.operator:
            return False
        if "`" in self.change:
            return collapse(self.change) == collapse(m.change)
        return collapse(self.change) == collapse("%s -> %s" % (m.original, m.mutated))


def read_survivors(path):
    """The entries of a survivors list: file:line: operator `original` -> `mutated` — reason.
    The line number is only for the reader: an entry is matched by the file, the operator and
    the line's text, so it holds while the lines around it move."""
    entries, problems = [], []
    if path is None or not Path(path).exists():
        return entries, problems
    fenced = False
    for n, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced  # the examples of the format are not entries
            continue
        m = None if fenced else _ENTRY.match(line)
        if not m or m.group("op") not in OPERATORS:
            continue
        change, sep, reason = m.group("rest").partition(" — ")
        if not sep or not reason.startswith(REASON_KINDS):
            problems.append("%s:%d: an entry needs ' — equivalent: reason' or ' — not worth a "
                            "rule: reason'" % (path, n))
            continue
        entries.append(Accepted(m.group("file"), int(m.group("line")), m.group("op"),
                                change.strip(), reason.strip(), n))
    return entries, problems


def accepted_entry(entries, mutant):
    for e in entries:
        if e.matches(mutant):
            e.used = True
            return e
    return None



def sort_survivors(results, entries):
    """Each survivor marked accepted or surviving by the list as it is now."""
    for r in results:
        if r["status"] in ("surviving", "accepted"):
            m = Mutant(r["file"], r["line"], r["column"], r["operator"], [], r["from"], r["to"],
                       r["original"], r["mutated"])
            r["status"] = "accepted" if accepted_entry(entries, m) else "surviving"

