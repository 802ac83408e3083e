"""A whole run of a plan of mutants: the copies brought up to date and built, the suites timed
without a mutant, the mutants run by the workers side by side, and the results written."""

import concurrent.futures
import threading
import time

from .operators import apply_edits
from .report import log, print_report, shown, tally, write_json
from .selection import batches, key_of_result
from .suites import run_suites
from .survivors import accepted_entry, sort_survivors
from .workspace import Workspace


def workspaces(root, out, workers):
    """The first copy is out/src, built in out/build; each further worker has a copy and a
    build of its own in out/worker-N, so the mutants of different files never meet."""
    return [Workspace(root, out)] + [Workspace(root, out / ("worker-%d" % k))
                                     for k in range(2, workers + 1)]


def prepare(spaces):
    """Brings every copy to the working tree and builds it. Returns the longest build's
    seconds, or None when a copy does not build without a mutant."""
    def one(ws):
        ws.out.mkdir(parents=True, exist_ok=True)
        copied, removed = ws.sync()
        ws.configure()
        ok, build_s, build_log = ws.compile()
        if not ok:
            return "build", build_s, build_log, (copied, removed)
        return "built", build_s, "", (copied, removed)

    with concurrent.futures.ThreadPoolExecutor(len(spaces)) as pool:
        prepared = list(pool.map(one, spaces))
    for ws, (state, build_s, build_log, (copied, removed)) in zip(spaces, prepared):
        log("mutate: the copy in %s: %d brought up to date, %d removed; built in %.0f s"
            % (ws.src, copied, removed, build_s))
        if state != "built":
            log(build_log[-4000:])
            log("mutate: the copy does not build without a mutant")
            return None
    return max(r[1] for r in prepared)


def time_the_suites(spaces, jobs, exclude, timeout):
    """The suites without a mutant, in every copy at once as the mutants will run them.
    Returns the longest run's seconds, or None when they fail."""
    with concurrent.futures.ThreadPoolExecutor(len(spaces)) as pool:
        baselines = list(pool.map(lambda ws: run_suites(ws.build, jobs, exclude,
                                                        timeout or 3600, keep_going=True),
                                  spaces))
    for outcome, failing, _s, output in baselines:
        if outcome != "passed":
            log(output[-4000:])
            log("mutate: the suites fail without a mutant: %s" % ", ".join(failing))
            return None
    return max(r[2] for r in baselines)


class Workers:
    """Runs the plan's mutants, a batch of one file at a time for each copy, and keeps
    mutants.json up to date after every mutant."""

    def __init__(self, spaces, plan, entries, jobs, exclude, deadline, json_path, data,
                 files, candidates, started):
        self.spaces = spaces
        self.plan = plan
        self.entries = entries
        self.jobs = jobs
        self.exclude = exclude
        self.deadline = deadline
        self.json_path = json_path
        self.data = data
        self.files = files
        self.candidates = candidates
        self.started = started
        self.results = []
        self.lock = threading.Lock()
        self.interrupted = threading.Event()
        self.queue = batches(plan)
        self.order = {id(m): n for n, m in enumerate(plan, 1)}

    def run_one(self, ws, m):
        path = ws.src / m.file
        original = path.read_bytes()
        path.write_text(apply_edits(original.decode("utf-8"), m.edits), encoding="utf-8")
        t0 = time.monotonic()
        killed_by, note = [], ""
        try:
            ok, _b, blog = ws.compile()
            if not ok:
                status = "stillborn"
                errors = [ln for ln in blog.splitlines() if "error" in ln]
                note = errors[0][:300] if errors else blog[-300:]
            elif ws.object_digests() == ws.baseline:
                status = "unchanged"
            else:
                outcome, killed_by, _s, _out = run_suites(ws.build, self.jobs, self.exclude,
                                                          self.deadline,
                                                          interrupted=self.interrupted)
                status = {"passed": "surviving", "failed": "killed",
                          "timeout": "timeout"}[outcome]
                if status == "surviving" and accepted_entry(self.entries, m):
                    status = "accepted"
        finally:
            path.write_bytes(original)
        r = {"file": m.file, "line": m.line, "column": m.col, "operator": m.operator,
             "from": m.before, "to": m.after, "original": m.original,
             "mutated": m.mutated, "status": status, "killed_by": killed_by,
             "seconds": round(time.monotonic() - t0, 1)}
        if note:
            r["compiler"] = note
        return r

    def work(self, ws):
        while not self.interrupted.is_set():
            with self.lock:
                if not self.queue:
                    return
                batch = self.queue.pop(0)
            for m in batch:
                if self.interrupted.is_set():
                    return
                r = self.run_one(ws, m)
                if self.interrupted.is_set():
                    return  # cut short: neither killed nor surviving
                with self.lock:
                    self.results.append(r)
                    self.tell(m, r)
                    self.data.update(files=tally(self.results, self.files, self.candidates),
                                     mutants=self.results,
                                     seconds=round(time.time() - self.started))
                    write_json(self.json_path, self.data)

    def tell(self, m, r):
        killed_by = r["killed_by"]
        log("[%d/%d] %s %s %s -> %s: %s%s (%.0f s)"
            % (self.order[id(m)], len(self.plan), m.where, m.operator, m.before, m.after,
               r["status"], (" by " if r["status"] == "killed" else " in ")
               + ", ".join(killed_by[:3]) if killed_by else "", r["seconds"]))

    def run(self):
        """Runs the plan to its end or to Ctrl-C; then every copy holds the working tree's
        files again, whatever a worker was cut off in."""
        threads = [threading.Thread(target=self.work, args=(ws,), daemon=True)
                   for ws in self.spaces]
        for t in threads:
            t.start()
        try:
            for t in threads:
                while t.is_alive():
                    t.join(0.5)
        except KeyboardInterrupt:
            self.interrupted.set()
            for t in threads:
                t.join()
            for ws in self.spaces:
                ws.sync()
            log("mutate: interrupted; the copies hold the working tree's files again")
        return self.results, self.interrupted.is_set()


def merge_into(earlier, results, entries, data):
    """An --again run's results put into the last run's: each survivor run again takes its old
    place. Returns the results, the files and their mutant counts of the last run, and the
    seconds it took."""
    ran = {key_of_result(r): r for r in results}
    merged = [ran.pop(key_of_result(r), r) for r in earlier.get("mutants", [])]
    results = merged + list(ran.values())
    sort_survivors(results, entries)
    files = [row["file"] for row in earlier.get("files", [])]
    candidates = {row["file"]: row["candidates"] for row in earlier.get("files", [])}
    data.update({k: earlier[k] for k in ("seed", "per_file", "full", "started") if k in earlier})
    data["again"] = time.strftime("%Y-%m-%dT%H:%M:%S%z")
    return results, files, candidates, earlier.get("seconds", 0)


def run(root, out, args, plan, files, candidates, entries, per_file, earlier):
    """Runs the plan in copies of the tree under out; returns the exit status."""
    spaces = workspaces(root, out, args.workers)
    jobs = max(1, args.jobs // len(spaces))
    exclude = ["tools"] if args.e2e else ["e2e", "tools"]
    started = time.time()

    build_s = prepare(spaces)
    if build_s is None:
        return 2
    base_s = time_the_suites(spaces, jobs, exclude, args.timeout)
    if base_s is None:
        return 2
    deadline = args.timeout or 3 * base_s + 30
    log("mutate: %d worker%s, ctest -j %d each; suites %.1f s without a mutant; a run over "
        "%.0f s is a timeout" % (len(spaces), "" if len(spaces) == 1 else "s", jobs, base_s,
                                 deadline))
    for ws in spaces:
        ws.baseline = ws.object_digests()

    json_path = out / "mutants.json"
    data = {
        "tool": "scripts/mutate", "seed": args.seed, "per_file": per_file, "full": args.full,
        "suites": "unit and e2e" if args.e2e else "unit", "jobs": jobs, "workers": len(spaces),
        "survivors_list": shown(args.survivors), "started": time.strftime("%Y-%m-%dT%H:%M:%S%z"),
        "baseline": {"build_s": round(build_s, 1), "suites_s": round(base_s, 1),
                     "deadline_s": round(deadline, 1)},
    }
    results, interrupted = Workers(spaces, plan, entries, jobs, exclude, deadline, json_path,
                                   data, files, candidates, started).run()

    if earlier is not None and not interrupted:
        results, earlier_files, candidates, earlier_s = merge_into(earlier, results, entries,
                                                                   data)
        files = earlier_files or files
        started -= earlier_s
    results.sort(key=lambda r: (files.index(r["file"]) if r["file"] in files else len(files),
                                r["line"], r["column"], r["operator"]))
    data.update(files=tally(results, files, candidates), mutants=results,
                seconds=round(time.time() - started), interrupted=interrupted)
    write_json(json_path, data)
    print_report(data["files"], results)
    log()
    log("mutate: %d mutants in %.0f min; results in %s"
        % (len(results), data["seconds"] / 60, json_path))
    return 130 if interrupted else 0
