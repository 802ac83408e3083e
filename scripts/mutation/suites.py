"""One run of the unit suites under ctest: in folders of its own, stopped at the first test that
fails, and cut off at a deadline."""

import os
import re
import selectors
import shutil
import signal
import subprocess
import tempfile
import time

from .settings import LEFT_OUT


def private_env(home):
    """The environment of one run of the suites: a home, temporary and XDG folders of its own,
    so no run reads what an earlier mutant left behind, nor the user's own settings."""
    env = dict(os.environ)
    env.update(HOME=home, TMPDIR=home, TMP=home, TEMP=home, QT_QPA_PLATFORM="offscreen")
    for var, sub in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                     ("XDG_CACHE_HOME", ".cache"), ("XDG_STATE_HOME", ".local/state"),
                     ("XDG_RUNTIME_DIR", "runtime")):
        path = os.path.join(home, sub)
        os.makedirs(path, mode=0o700, exist_ok=True)
        env[var] = path
    return env


_RESULT = re.compile(r"Test\s+#\d+:\s+(\S+)\s+\.*\s*(.*?)\s+[0-9.]+\s+sec\s*$")


def _stop_group(proc):
    """Ends the run of the suites: ctest and every test it started are in the process group
    that was made for it."""
    for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            break
        try:
            proc.wait(timeout=wait)
            break
        except subprocess.TimeoutExpired:
            continue


def run_suites(build, jobs, exclude_labels, deadline, keep_going=False, interrupted=None):
    """Runs ctest in a private folder. Returns (outcome, failing tests, seconds, output):
    outcome is 'passed', 'failed' or 'timeout'. Without keep_going the run stops at the first
    test that fails, since one is enough to kill the mutant. A set `interrupted` event ends
    the run at once (it then counts as a timeout, and its result is thrown away)."""
    home = tempfile.mkdtemp(prefix="glimbo-mutant-")
    # The run's temporary folder is this one, and the user install's test plays the player as
    # another user (uid 65534) in a folder of its own inside it: that user must be able to pass
    # through. What the tests keep here is theirs to make private.
    os.chmod(home, 0o755)
    cmd = ["ctest", "-j", str(jobs), "--no-tests=error", "--timeout", str(int(deadline)),
           "-LE", "^(%s)$" % "|".join(exclude_labels), "-E", "^(%s)$" % "|".join(LEFT_OUT)]
    t0 = time.monotonic()
    failing, timed_out, lines = [], False, []
    proc = None
    try:
        proc = subprocess.Popen(cmd, cwd=build, env=private_env(home), stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                start_new_session=True)
        with selectors.DefaultSelector() as sel:
            sel.register(proc.stdout, selectors.EVENT_READ)
            pending = b""
            stop = False
            while not stop:
                remaining = t0 + deadline - time.monotonic()
                if remaining <= 0:
                    timed_out = True
                    break
                if interrupted is not None and interrupted.is_set():
                    timed_out = True
                    break
                if not sel.select(min(remaining, 0.5)):
                    continue
                chunk = os.read(proc.stdout.fileno(), 65536)
                if not chunk:
                    break
                pending += chunk
                *done, pending = pending.split(b"\n")
                for raw in done:
                    text = raw.decode(errors="replace")
                    lines.append(text)
                    m = _RESULT.search(text)
                    if not m or "Passed" in m.group(2) or "Skipped" in m.group(2):
                        continue
                    failing.append(m.group(1))
                    if "Timeout" in m.group(2):
                        timed_out = True
                    if not keep_going:
                        stop = True
    finally:
        # Also when the tool itself is interrupted: the tests run in a session of their own,
        # out of reach of the terminal's Ctrl-C.
        if proc is not None:
            if proc.poll() is None:
                _stop_group(proc)
            proc.stdout.close()
        shutil.rmtree(home, ignore_errors=True)
    code = proc.wait()
    seconds = time.monotonic() - t0
    output = "\n".join(lines)
    if timed_out and not failing:
        return "timeout", ["(the run's deadline of %d s)" % deadline], seconds, output
    if failing:
        return ("timeout" if timed_out else "failed"), failing, seconds, output
    if code != 0:
        return "failed", ["(ctest exit %d)" % code], seconds, output
    return "passed", [], seconds, output
