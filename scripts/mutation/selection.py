"""Which files are mutated, which of their mutants a run takes, and in what batches the workers
take them."""

import fnmatch
import random

from .settings import OPERATORS, SOURCE_SUFFIXES, TARGET_DIRS


def target_files(root):
    files = []
    for d in TARGET_DIRS:
        base = root / d
        if base.is_dir():
            files += [p for p in base.rglob("*") if p.is_file() and p.suffix in SOURCE_SUFFIXES]
    return sorted(p.relative_to(root).as_posix() for p in files)


def select_files(files, patterns):
    if not patterns:
        return files
    chosen = []
    for pattern in patterns:
        pattern = pattern.rstrip("/")
        hits = [f for f in files if fnmatch.fnmatch(f, pattern) or f.startswith(pattern + "/")]
        if not hits:
            raise SystemExit("mutate: --files %s matches none of the files mutated" % pattern)
        chosen += [f for f in hits if f not in chosen]
    return sorted(chosen)


def sample(mutants, rel_path, per_file, seed):
    """A fixed choice of at most per_file mutants of one file, spread over the operators.

    The generator is seeded by the seed and the file's path alone, so the same file with the
    same seed gives the same mutants whatever else is run."""
    if per_file is None or len(mutants) <= per_file:
        return list(mutants)
    rng = random.Random("%s:%s" % (seed, rel_path))
    groups = []
    for op in OPERATORS:
        group = [m for m in mutants if m.operator == op]
        rng.shuffle(group)
        if group:
            groups.append(group)
    # The operators take turns in an order of the file's own, so a small sample is not always
    # made of the same few.
    rng.shuffle(groups)
    chosen = []
    while len(chosen) < per_file:
        for group in groups:
            if group and len(chosen) < per_file:
                chosen.append(group.pop())
    order = {id(m): n for n, m in enumerate(mutants)}
    return sorted(chosen, key=lambda m: order[id(m)])



def batches(plan, size=8):
    """The plan cut into the batches the workers take: the mutants of one file, in the order
    of the plan, so that a worker mutating the same file again rebuilds only what that file
    reaches; and at most `size` of them, so that the largest file does not keep one worker
    running long after the others are done."""
    out = []
    for m in plan:
        if not out or out[-1][0].file != m.file or len(out[-1]) == size:
            out.append([])
        out[-1].append(m)
    return out



# A mutant's place and change: two mutants of the same text in different places are two.
def key_of_mutant(m):
    return (m.file, m.line, m.col, m.operator, m.original, m.mutated)


def key_of_result(r):
    return (r["file"], r["line"], r["column"], r["operator"], r["original"], r["mutated"])

