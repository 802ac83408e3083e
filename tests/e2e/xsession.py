"""A private X server for the tests that drive the real game.

Each test gets an Xvfb on a display no one else holds (the server picks a free one and tells
us which), starts the game there, gives input only as a player would (xdotool moves the
mouse, clicks and presses keys) and judges what the screen shows. The framebuffer of the
server lives in a file (-fbdir), so the screen can be read and kept as a screenshot without
any tool beyond Xvfb itself.

Every process started here is ended when the session closes, and each of them also dies
with the test if CTest kills the test on its timeout.
"""

import argparse
import array
import ctypes
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib


# How long a wait gives the game, the X server or the window manager to do what was asked. A
# wait ends as soon as what it waits for is there, so this costs nothing when all is well; it
# is long for a machine whose every core runs several other programs, where a window that
# opens in 0.1 s idle has taken seconds.
PATIENCE = 30


class StepFailed(Exception):
    pass


def die_with_parent():
    """For preexec_fn: PR_SET_PDEATHSIG, so that when CTest kills the test on its timeout, what
    the test started (the X server, the game, a sound server) goes with it instead of staying
    behind on the machine."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM, 0, 0, 0)


def end_process(proc, patience=5):
    """Ends a process we started: politely, then for sure."""
    if proc and proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=patience)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def need_tools(*names):
    missing = [n for n in names if shutil.which(n) is None]
    if missing:
        raise StepFailed("missing tools: %s (scripts/install-deps installs them)"
                         % ", ".join(missing))


class Framebuffer:
    """One reading of the screen, from the XWD file Xvfb keeps its screen in."""

    def __init__(self, data):
        end = ">" if struct.unpack(">I", data[4:8])[0] == 7 else "<"
        fields = struct.unpack(end + "25I", data[:100])
        (header_size, version, _format, _depth, self.width, self.height, _xoff, byte_order,
         _unit, _bit_order, _pad, bits_per_pixel, self.stride, _visual, red, green, blue,
         _bits_rgb, _entries, ncolors) = fields[:20]
        if version != 7 or bits_per_pixel != 32:
            raise StepFailed("unexpected framebuffer format (version %d, %d bits per pixel)"
                             % (version, bits_per_pixel))
        self.offset = header_size + 12 * ncolors
        self.pixel_end = "<" if byte_order == 0 else ">"
        self.shifts = [(m, (m & -m).bit_length() - 1) for m in (red, green, blue)]
        # The pixels as one array of 32-bit words, row after row: a pixel is an index into it
        # rather than an unpack of its bytes. A look at every cell of the board takes 3 ms so
        # (18 ms unpacking), and the shipped pack's walks wait on the game, not on the test.
        self.words = array.array("I")
        if self.words.itemsize != 4 or self.stride % 4:
            raise StepFailed("unexpected framebuffer layout (%d bytes a row)" % self.stride)
        self.words.frombytes(data[self.offset:self.offset + self.stride * self.height])
        if (self.pixel_end == "<") != (sys.byteorder == "little"):
            self.words.byteswap()
        self.row = self.stride // 4
        self._verdicts = {}

    def rgb(self, value):
        """A pixel's word as (red, green, blue)."""
        return tuple((value & m) >> s for m, s in self.shifts)

    def pixel(self, x, y):
        return self.rgb(self.words[y * self.row + x])

    def save_png(self, path, box=None):
        """Writes the screen, or the box (x, y, w, h) of it, as a PNG file."""
        x0, y0, w, h = box or (0, 0, self.width, self.height)
        rows = []
        # Xvfb's usual layout, red, green and blue in the low three bytes of a little-endian
        # word, is copied by slices, a row at a time; any other, a pixel at a time.
        by_slices = (self.shifts == [(0xff0000, 16), (0xff00, 8), (0xff, 0)]
                     and sys.byteorder == "little")
        for y in range(y0, y0 + h):
            row = bytearray(b"\0")
            if by_slices:
                start = y * self.row + x0
                words = self.words[start:start + w].tobytes()
                rgb = bytearray(3 * w)
                rgb[0::3], rgb[1::3], rgb[2::3] = words[2::4], words[1::4], words[0::4]
                row.extend(rgb)
            else:
                for x in range(x0, x0 + w):
                    row.extend(self.pixel(x, y))
            rows.append(bytes(row))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n"
                    + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(b"".join(rows), 6))
                    + chunk(b"IEND", b""))

    def count(self, x, y, w, h, test, step=3):
        """How many sampled pixels of the rectangle pass the test."""
        if x < 0 or y < 0 or x + w > self.width or y + h > self.height:
            raise StepFailed("the rectangle %dx%d at %d,%d is not all on the %dx%d screen"
                             % (w, h, x, y, self.width, self.height))
        # A screen has a few thousand colours at most: the test is asked once for each.
        verdicts = self._verdicts.setdefault(test, {})
        hits = 0
        for py in range(y, y + h, step):
            start = py * self.row + x
            for value in self.words[start:start + w:step]:
                verdict = verdicts.get(value)
                if verdict is None:
                    verdict = verdicts[value] = bool(test(self.rgb(value)))
                hits += verdict
        return hits


class BusyCores:
    """A busy machine for a while: one loop that never sleeps on each core the test may use,
    at the game's own priority, ended when the block ends (and with the test, if it is
    killed)."""

    def __enter__(self):
        self.loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"],
                                       stdin=subprocess.DEVNULL, preexec_fn=die_with_parent)
                      for _core in os.sched_getaffinity(0)]
        return self

    def __exit__(self, *_exc):
        for loop in self.loops:
            end_process(loop)


class GameLog:
    """What the game's own log tells of what it did and when, read as it is written.

    A game started with env() beside its environment stamps each line with Qt's "boot" time,
    the clock time.monotonic() reads, to the millisecond, and logs every X event as its event
    loop takes it. So a test times what the game does from the moment the game saw the input,
    not from the moment the test sent it: on a busy machine the two can be far apart.
    """

    PATTERN = "%{time boot} %{category} %{message}"
    LINE = re.compile(r"^\s*(\d+\.\d+) (\S+) (.*)$")

    def __init__(self, path):
        self.path = path
        self.entries = []  # (time.monotonic() of the line, category, message)
        self._read = 0
        self._partial = b""

    @staticmethod
    def env(*rules):
        """The variables that make the game keep this log: the X events, and the categories
        of its own that the rules turn on."""
        return dict(QT_LOGGING_RULES=";".join(("qt.qpa.events=true",) + rules),
                    QT_MESSAGE_PATTERN=GameLog.PATTERN)

    def update(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._read)
                data = f.read()
        except OSError:
            return self.entries
        self._read += len(data)
        lines = (self._partial + data).split(b"\n")
        self._partial = lines.pop()
        for line in lines:
            match = self.LINE.match(line.decode(errors="replace"))
            if match:
                self.entries.append((float(match.group(1)), match.group(2), match.group(3)))
        return self.entries

    def events(self, kind):
        """The moments the game took X events of a kind ("XCB_KEY_PRESS", or
        "XCB_INPUT_BUTTON_RELEASE" for a mouse button let go) from the X server, in order."""
        return [t for t, category, message in self.update()
                if category == "qt.qpa.events" and kind in message]

    def key_presses(self):
        """The moments the game took a key press from the X server, in order."""
        return self.events("XCB_KEY_PRESS")

    def button_press_times(self):
        """The X server's own times (in seconds) of the button presses the game took, in order,
        from Qt's log of its input (qt.qpa.input.events=true among the rules)."""
        found = []
        for _t, category, message in self.update():
            if category == "qt.qpa.input.events" and message.startswith("XI2 mouse press"):
                match = re.search(r"\btime (\d+)", message)
                if match:
                    found.append(int(match.group(1)) / 1000)
        return found

    def wait_taken(self, session, kind, before, what):
        """Waits until the game has taken more than `before` events of the kind; returns the
        moment it took the first of the new ones."""
        return session.wait_for(lambda: self.events(kind)[before:], PATIENCE,
                                "the game to take " + what)[0]


class Session:
    def __init__(self, name, artifacts):
        self.name = name
        self.artifacts = os.path.abspath(artifacts)
        self.tmp = tempfile.mkdtemp(prefix="glimbo-%s-" % name)
        self.fbdir = os.path.join(self.tmp, "fb")
        os.mkdir(self.fbdir)
        self.display = None
        self.xvfb = None
        self.processes = []  # (Popen, label, log path)
        self.open_logs = []
        self.env = None
        self.window_manager = False
        self.current = "starting"
        self.started = time.monotonic()

    def step(self, text):
        """Names what the test does next, for the progress output and a failure message."""
        self.current = text
        print("[%5.1f s] %s" % (time.monotonic() - self.started, text), flush=True)

    # --- the X server ---------------------------------------------------------------------

    def start_x(self, timeout=PATIENCE):
        need_tools("Xvfb", "xdpyinfo", "xdotool")
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.tmp, "xvfb.log"), "w")
        self.open_logs.append(log)
        # -displayfd: the server takes the first display that is free and reports it, so two
        # tests started at once can never pick the same number. -noreset: by default the
        # server resets when its last client leaves, and a client that connects meanwhile
        # fails to open the display; so openbox once did, right after the xdpyinfo below.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset", "-fbdir", self.fbdir],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            preexec_fn=die_with_parent)
        os.close(write_end)
        self.processes.append((self.xvfb, "Xvfb", log.name))
        answer = b""
        deadline = time.monotonic() + timeout
        while not answer.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or self.xvfb.poll() is not None:
                break
            ready, _, _ = select.select([read_end], [], [], left)
            if ready:
                chunk = os.read(read_end, 32)
                if not chunk:
                    break
                answer += chunk
        os.close(read_end)
        if not answer.strip().isdigit():
            raise StepFailed("Xvfb did not start within %d s; its log: %s\n%s"
                             % (timeout, log.name, self._tail(log.name)))
        self.display = ":" + answer.decode().strip()

        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_", "WAYLAND", "DBUS_SESSION"))}
        # The game's file dialog keeps its history under the home folder: a private one keeps
        # the user's settings out of the test and the test's out of the user's.
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_RUNTIME_DIR=runtime)
        # The tests read the game's English texts, whatever the desktop that runs them speaks;
        # a test of another language sets its own.
        env["LANGUAGE"] = "en"
        self.env = env
        self.wait_for(lambda: self._run(["xdpyinfo"], check=False).returncode == 0,
                      timeout, "the X server on %s answering xdpyinfo" % self.display)

    # --- processes ------------------------------------------------------------------------

    def log_game_events(self, label="glimbo"):
        """Has the programs started from now on keep the game's log of X events (GameLog);
        returns that log of the one spawned under `label`."""
        self.env.update(GameLog.env())
        return GameLog(os.path.join(self.tmp, label + ".log"))

    def spawn(self, args, label, cwd=None):
        log_path = os.path.join(self.tmp, label + ".log")
        log = open(log_path, "w")
        self.open_logs.append(log)
        proc = subprocess.Popen(args, cwd=cwd, env=self.env, stdin=subprocess.DEVNULL,
                                stdout=log, stderr=subprocess.STDOUT,
                                preexec_fn=die_with_parent)
        self.processes.append((proc, label, log_path))
        return proc

    def check_alive(self):
        for proc, label, log_path in self.processes:
            code = proc.poll()
            if code is not None:
                how = ("was killed by signal %d" % -code if code < 0
                       else "ended with exit code %d" % code)
                raise StepFailed("%s %s; its output:\n%s" % (label, how, self._tail(log_path)))

    def wait_ended(self, proc, what, timeout=PATIENCE):
        """Waits for a process started here to end by itself, and stops watching it."""
        try:
            proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise StepFailed("timed out after %g s waiting for %s" % (timeout, what))
        self.processes = [p for p in self.processes if p[0] is not proc]

    def close(self):
        # Clients first, the server last.
        for proc, _label, _log in reversed(self.processes):
            end_process(proc)
        self.processes = []
        for log in self.open_logs:
            log.close()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def _run(self, args, check=True):
        result = subprocess.run(args, env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise StepFailed("%s failed (%d): %s" % (" ".join(args), result.returncode,
                                                     result.stderr.strip()))
        return result

    @staticmethod
    def _tail(path, lines=30):
        # The X events a game logs for the test (GameLog) would hide what it told.
        try:
            with open(path, errors="replace") as f:
                told = [line for line in f if " qt.qpa.events " not in line]
                return "".join(told[-lines:]) or "(nothing)"
        except OSError:
            return "(no log)"

    # --- waiting --------------------------------------------------------------------------

    def wait_for(self, condition, timeout, what, interval=0.05):
        """Polls until condition() gives something true and returns it."""
        deadline = time.monotonic() + timeout
        while True:
            self.check_alive()
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise StepFailed("timed out after %g s waiting for %s" % (timeout, what))
            time.sleep(interval)

    # --- windows --------------------------------------------------------------------------

    # A line of `xwininfo -root -tree`: the id, the name or none, the class, the size, the place
    # in the parent and the place on the screen of the window's own area, inside its border.
    TREE_LINE = re.compile(r'^\s*(0x[0-9a-fA-F]+) (?:"(.*)"|\(has no name\)): \(.*\)\s+'
                           r'(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$')

    def windows(self, name_regex):
        """The mapped windows whose name matches, as dicts with id, x, y, w, h and name."""
        found = self._run(["xdotool", "search", "--onlyvisible", "--name", name_regex],
                          check=False)
        ids = [int(wid) for wid in found.stdout.split()]
        if not ids:
            return []
        # One look at the whole tree for every window's name and place: a question for each
        # window, two programs started for each of a frame's twenty parts, made each look at
        # the screen take seconds on a busy machine. The place is where the window's own area
        # lies on the screen; xdotool's is off by the frame once a window manager has
        # reparented the window.
        tree = self._run(["xwininfo", "-root", "-tree"], check=False)
        known = {}
        for line in tree.stdout.splitlines():
            match = self.TREE_LINE.match(line)
            if match:
                wid, name, w, h, x, y = match.groups()
                known[int(wid, 16)] = dict(id=str(int(wid, 16)), x=int(x), y=int(y), w=int(w),
                                           h=int(h), name=name or "")
        # A window gone between the search and the look is left out.
        return [known[wid] for wid in ids if wid in known]

    def wait_window(self, name_regex, what, timeout=PATIENCE, size=None, at=None,
                    smaller_than=None):
        def match():
            for win in self.windows(name_regex):
                if size and (win["w"], win["h"]) != size:
                    continue
                if smaller_than and not (win["w"] < smaller_than[0]
                                         and win["h"] < smaller_than[1]):
                    continue
                if at and (win["x"], win["y"]) != at:
                    continue
                return win
            return None
        return self.wait_for(match, timeout, what)

    def wait_window_gone(self, win, what, timeout=PATIENCE):
        def gone():
            return all(w["id"] != win["id"] for w in self.windows(".*"))
        self.wait_for(gone, timeout, what)

    def wait_focus(self, win, what, timeout=PATIENCE):
        """Waits until the keyboard goes to the window, so that keys are not typed into another."""
        def focused():
            answer = self._run(["xdotool", "getwindowfocus"], check=False)
            return answer.returncode == 0 and answer.stdout.strip() == win["id"]
        self.wait_for(focused, timeout, "the keyboard focus on " + what)

    def start_window_manager(self, timeout=PATIENCE):
        """Starts openbox on the display: it reparents, decorates and focuses the windows, as
        a desktop does. Without it the windows sit bare on the root window."""
        need_tools("openbox")
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "openbox")
        os.makedirs(config, exist_ok=True)
        self.spawn(["openbox", "--sm-disable"], "openbox")

        def running():
            answer = self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
            return answer.returncode == 0 and "window id" in answer.stdout
        self.wait_for(running, timeout, "openbox to take the display")
        self.window_manager = True

    # --- input ----------------------------------------------------------------------------

    def click(self, x, y, pause=0.1):
        self._run(["xdotool", "mousemove", "--sync", str(x), str(y)])
        time.sleep(0.05)
        self._run(["xdotool", "click", "1"])
        time.sleep(pause)

    def pointer(self):
        answer = self._run(["xdotool", "getmouselocation", "--shell"])
        values = dict(line.split("=", 1) for line in answer.stdout.split())
        return int(values["X"]), int(values["Y"])

    def _move_pointer(self, x, y):
        # xdotool's --sync waits for the pointer to move, which it never does when it is
        # there already: the second press of a double click came 15 s late that way.
        if self.pointer() != (x, y):
            self._run(["xdotool", "mousemove", "--sync", str(x), str(y)])
            time.sleep(0.05)

    def press(self, x, y, hold=0.15, drift=(0, 0), button=1, pause=0.1):
        """A press as a hand makes it: the button goes down, stays down for `hold` seconds
        while the pointer drifts by `drift` pixels in small moves, and comes up again."""
        self._move_pointer(x, y)
        self._run(["xdotool", "mousedown", str(button)])
        moves = 3 if drift != (0, 0) else 0
        for i in range(1, moves + 1):
            time.sleep(hold / (moves + 1))
            self._run(["xdotool", "mousemove", str(x + drift[0] * i // moves),
                       str(y + drift[1] * i // moves)])
        time.sleep(hold / (moves + 1))
        self._run(["xdotool", "mouseup", str(button)])
        time.sleep(pause)

    def hold_down(self, x, y, button=1):
        """Moves the pointer to x, y and holds the button down there, for let_go()."""
        self._move_pointer(x, y)
        self._run(["xdotool", "mousedown", str(button)])

    def let_go(self, x, y, button=1, pause=0.1):
        """Slides the held button's pointer to x, y in small moves, as a hand does, and lets
        go there."""
        start = self.pointer()
        for i in range(1, 5):
            self._run(["xdotool", "mousemove", str(start[0] + (x - start[0]) * i // 4),
                       str(start[1] + (y - start[1]) * i // 4)])
            time.sleep(0.03)
        self._run(["xdotool", "mouseup", str(button)])
        time.sleep(pause)

    def double_press(self, x, y, hold=0.09, gap=0.08, button=1, pause=0.1):
        """A double click as a hand makes it: two presses of `hold` seconds, `gap` seconds
        apart. One xdotool run times both, so that a loaded machine does not stretch the gap
        past the double-click interval."""
        self._move_pointer(x, y)
        b = str(button)
        self._run(["xdotool", "mousedown", b, "sleep", str(hold), "mouseup", b, "sleep", str(gap),
                   "mousedown", b, "sleep", str(hold), "mouseup", b])
        time.sleep(pause)

    def key(self, name, pause=0.15):
        self._run(["xdotool", "key", name])
        time.sleep(pause)

    def tap(self, name, hold=0.09, pause=0.15):
        """A key held as long as a finger holds it, then let go."""
        self._run(["xdotool", "keydown", name])
        time.sleep(hold)
        self._run(["xdotool", "keyup", name])
        time.sleep(pause)

    def window_name(self, win):
        return self._run(["xdotool", "getwindowname", win["id"]]).stdout.rstrip("\n")

    def move_window(self, win, x, y):
        self._run(["xdotool", "windowmove", "--sync", win["id"], str(x), str(y)])

    def type_text(self, text, pause=0.15):
        self._run(["xdotool", "type", "--delay", "40", text])
        time.sleep(pause)

    # --- the screen -----------------------------------------------------------------------

    def screen(self):
        with open(os.path.join(self.fbdir, "Xvfb_screen0"), "rb") as f:
            return Framebuffer(f.read())

    def screenshot(self, label):
        """Keeps the screen as it is now beside the test's output; returns where."""
        if not self.display:
            return None
        os.makedirs(self.artifacts, exist_ok=True)
        base = os.path.join(self.artifacts, "%s-%s" % (self.name, re.sub(r"\W+", "-", label)))
        try:
            self.screen().save_png(base + ".png")
        except (OSError, StepFailed):
            return None
        return base + ".png"

    def logs(self):
        return "\n".join("--- %s (%s)\n%s" % (label, path, self._tail(path))
                         for _proc, label, path in self.processes)


def run(name, artifacts, body):
    """Runs body(session) and turns a failure into a clear message, a screenshot and exit 1."""
    session = Session(name, artifacts)

    def on_signal(signum, _frame):
        raise StepFailed("stopped by signal %d" % signum)

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    try:
        body(session)
    except StepFailed as failure:
        shot = session.screenshot("failure")
        print("FAILED at step: %s\n%s" % (session.current, failure), file=sys.stderr)
        print("screenshot: %s" % (shot or "(none: no X server)"), file=sys.stderr)
        print(session.logs(), file=sys.stderr)
        return 1
    finally:
        session.close()
    print("%s: passed in %.1f s" % (name, time.monotonic() - session.started))
    return 0


def play_main(name, description, play):
    """The command line of a test that plays the built game and needs nothing else:
    --glimbo and --artifacts; play(session, glimbo) is the test."""
    parser = argparse.ArgumentParser(description=description.splitlines()[0])
    parser.add_argument("--glimbo", required=True, help="the built game executable")
    parser.add_argument("--artifacts", default=".", help="where a failure's screenshot goes")
    args = parser.parse_args()
    return run(name, args.artifacts, lambda session: play(session, args.glimbo))
