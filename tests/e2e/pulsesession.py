"""A private sound server with a null sink, a recorder on its monitor, and what the recording
holds, for the tests and the benchmark that listen to the real game.

The server is a PulseAudio of our own: its socket, its state and its configuration live in a
temporary folder with its own HOME and XDG_RUNTIME_DIR, it loads nothing but a null sink and
the native protocol on that socket, and it never looks for a user's or the system's daemon.
The clients we start (the game, parec, pactl) are pointed at it by PULSE_SERVER and may not
autospawn another. The null sink is the sound card: CI has none, and it needs none. The server
and the recorder are started and ended with xsession.py's process helpers, so they go with the
test as its X server does.

The sink runs at the clips' own rate, mono, 16 bits, so a clip arrives in the recording
sample for sample: 8-bit samples are widened exactly, and one stream at full volume is
copied, not mixed. The analysis below still allows for a rounding step.

Everything is plain Python (array, struct, wave): no numpy.
"""

import array
import bisect
import os
import shutil
import subprocess
import tempfile
import threading
import time
import wave

from xsession import die_with_parent, end_process

RATE = 11025
SINK = "glimbo_test"
WINDOW = 55  # samples in a window of the level: 5 ms


class SoundUnavailable(Exception):
    """No private sound server can be run here; the caller skips and says why."""


def server_available():
    """None when a private server can be started, else the reason it cannot."""
    if shutil.which("pulseaudio") and shutil.which("parec") and shutil.which("pactl"):
        return None
    if shutil.which("pipewire-pulse") or shutil.which("pipewire"):
        return ("this machine's sound server is PipeWire and Debian's pulseaudio is not "
                "installed (scripts/install-deps keeps it off a PipeWire desktop); the private "
                "server the recording needs is PulseAudio's, so the recording is not made here. "
                "A machine without a desktop sound server (CI's) installs it and runs the test")
    return ("pulseaudio and pulseaudio-utils are not installed "
            "(scripts/install-deps --tests installs them)")


class PulseServer:
    """A PulseAudio of our own with one null sink; stop() ends it and removes its folder."""

    def __init__(self, tmp=None):
        reason = server_available()
        if reason:
            raise SoundUnavailable(reason)
        self.own_tmp = tmp is None
        self.tmp = tmp or tempfile.mkdtemp(prefix="glimbo-pulse-")
        self.root = os.path.join(self.tmp, "pulse")
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        os.makedirs(self.home, exist_ok=True)
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.socket = os.path.join(self.runtime, "native")
        self.log_path = os.path.join(self.root, "pulseaudio.log")
        self.proc = None
        self._log = None

    def client_env(self, base=None):
        """The environment a client of this server needs, over base (default os.environ)."""
        env = dict(os.environ if base is None else base)
        client_conf = os.path.join(self.root, "client.conf")
        env.update(PULSE_SERVER="unix:" + self.socket, PULSE_CLIENTCONFIG=client_conf)
        # Whatever a client finds of a session bus or a cookie belongs to someone else.
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env["PULSE_COOKIE"] = os.path.join(self.root, "cookie")
        return env

    def start(self, timeout=15):
        with open(os.path.join(self.root, "client.conf"), "w") as f:
            f.write("autospawn = no\n")
        config = os.path.join(self.root, "server.pa")
        with open(config, "w") as f:
            f.write("load-module module-null-sink sink_name=%s rate=%d channels=1 format=s16le "
                    "sink_properties=device.description=Recorder\n" % (SINK, RATE))
            f.write("load-module module-native-protocol-unix auth-anonymous=1 socket=%s\n"
                    % self.socket)
            f.write("set-default-sink %s\n" % SINK)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "PULSE_", "DBUS_"))}
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_STATE_HOME=os.path.join(self.home, ".state"),
                   PULSE_RUNTIME_PATH=self.runtime,
                   PULSE_STATE_PATH=os.path.join(self.root, "state"))
        self._log = open(self.log_path, "w")
        # -n: no default script, so no module looks for hardware, a session bus or X11.
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "-F", config, "--daemonize=no", "--exit-idle-time=-1",
             "--use-pid-file=no", "--system=no", "--realtime=no", "--high-priority=no",
             "--disallow-module-loading=yes", "--log-target=stderr", "--log-level=notice"],
            env=env, stdin=subprocess.DEVNULL, stdout=self._log, stderr=subprocess.STDOUT,
            preexec_fn=die_with_parent)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                break
            if os.path.exists(self.socket) and self.pactl("info", check=False).returncode == 0:
                return self
            time.sleep(0.05)
        raise SoundUnavailable("the private PulseAudio did not start; its log:\n" + self.log())

    def pactl(self, *args, check=True):
        result = subprocess.run(["pactl"] + list(args), env=self.client_env(),
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=10)
        if check and result.returncode != 0:
            raise RuntimeError("pactl %s failed: %s" % (" ".join(args), result.stderr.strip()))
        return result

    def sink_inputs(self):
        """The playback streams now on the server, each as a dict of its properties."""
        streams, current = [], None
        for line in self.pactl("list", "sink-inputs").stdout.splitlines():
            stripped = line.strip()
            if line.startswith("Sink Input #"):
                current = {}
                streams.append(current)
            elif current is not None and " = " in stripped:
                key, _, value = stripped.partition(" = ")
                current[key] = value.strip('"')
        return streams

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def log(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()[-4000:] or "(empty)"
        except OSError:
            return "(no log)"

    def stop(self):
        end_process(self.proc)
        if self._log:
            self._log.close()
        if self.own_tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)


class Recorder:
    """Records the null sink's monitor from start() to stop(), keeping the time each piece
    arrived, so that a sample's index can be turned into the moment the sink played it."""

    # How far on either side of a sample the arrivals are looked at for the sink's clock: the
    # null sink's clock runs a little off the system's (11,031 samples a second for 11,025
    # here), which makes 0.4 ms in a second, and the farther arrivals would shift it by that.
    CLOCK_SPAN = 2.0

    def __init__(self, server, latency_ms=2):
        self.server = server
        self.latency_ms = latency_ms
        self.samples = array.array("h")
        self.arrivals = []  # (time.monotonic() at arrival, samples recorded by then)
        # The same, column by column, and for each arrival its time less its samples' time.
        self._times, self._counts, self._leads = [], [], []
        self.proc = None
        self._thread = None

    def start(self):
        self.proc = subprocess.Popen(
            ["parec", "--raw", "--device=%s.monitor" % SINK, "--format=s16le",
             "--rate=%d" % RATE, "--channels=1", "--latency-msec=%d" % self.latency_ms],
            env=self.server.client_env(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, bufsize=0, preexec_fn=die_with_parent)
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()
        # The monitor only sends once the stream is up: wait for the first piece.
        deadline = time.monotonic() + 10
        while not self.arrivals and time.monotonic() < deadline:
            time.sleep(0.01)
        if not self.arrivals:
            self.stop()
            raise RuntimeError("the recorder got nothing from the sink's monitor")
        return self

    def _read(self):
        pending = b""
        fd = self.proc.stdout.fileno()
        while True:
            chunk = os.read(fd, 4096)
            now = time.monotonic()
            if not chunk:
                break
            pending += chunk
            whole = len(pending) // 2 * 2
            self.samples.frombytes(pending[:whole])
            pending = pending[whole:]
            count = len(self.samples)
            # The counts last: a reader takes as many arrivals as they hold.
            self._times.append(now)
            self._leads.append(now - count / RATE)
            self._counts.append(count)
            self.arrivals.append((now, count))

    def stop(self):
        end_process(self.proc)
        if self._thread:
            self._thread.join(timeout=5)

    def time_of(self, index):
        """By when the sink had surely mixed sample `index`: the arrival of the piece that holds
        it. The sink mixes a few milliseconds ahead of the card and the monitor sends each piece
        as it is mixed; but a busy machine may run the recorder late, so the arrival can be
        well after the mixing: a sample is never heard later than this, and may be earlier."""
        counts = self._counts[:]
        at = bisect.bisect_right(counts, index)
        return self._times[min(at, len(counts) - 1)]

    def sink_time(self, index):
        """When the sink mixed sample `index` by its own clock, which keeps the pace of the
        samples: the earliest moment the arrivals around it allow, each arrival having come
        after the samples it brought. A recorder run late does not move it. The sink mixes in
        blocks of some milliseconds, each ahead of its time, and a sink run late mixes what it
        owes at once: either way this puts a sample a little before it was mixed, rarely
        after. Onsets that must not be late are timed by this; time_of() tells when they
        surely were not early."""
        counts = self._counts[:]
        span = self.CLOCK_SPAN * RATE
        first = bisect.bisect_left(counts, index - span)
        last = max(bisect.bisect_right(counts, index + span), first + 1)
        return min(self._leads[first:last]) + index / RATE

    def count(self):
        """How many samples the sink has mixed by now, as far as the recording holds them."""
        return len(self.samples)

    def index_of(self, moment):
        """How far the sink had got at `moment`: the samples that had arrived by then."""
        counts = self._counts[:]
        at = bisect.bisect_right(self._times[:len(counts)], moment)
        return counts[at - 1] if at else 0


# --- what a recording holds ------------------------------------------------------------------

def read_clip(path):
    """A clip file's samples on the recording's 16-bit scale."""
    with wave.open(path, "rb") as w:
        if w.getnchannels() != 1 or w.getframerate() != RATE:
            raise ValueError("%s is not mono at %d Hz" % (path, RATE))
        width = w.getsampwidth()
        raw = w.readframes(w.getnframes())
    if width == 1:
        return array.array("h", ((b - 128) << 8 for b in raw))
    samples = array.array("h")
    samples.frombytes(raw)
    return samples


def quiet_stretches(samples, start, end, floor_db=-45.0, window=WINDOW):
    """The stretches of [start, end) whose envelope stays below floor_db, as (first, last)
    sample indexes, sliding the window by a fifth of itself."""
    step = max(1, window // 5)
    stretches, begin = [], None
    limit = (10 ** (floor_db / 10)) * window * 32768.0 * 32768.0
    for at in range(start, max(start, end - window) + 1, step):
        energy = 0
        for v in samples[at:at + window]:
            energy += v * v
        if energy < limit:
            if begin is None:
                begin = at
        elif begin is not None:
            stretches.append((begin, at + window - step))
            begin = None
    if begin is not None:
        stretches.append((begin, end))
    return stretches


class Heard:
    """One clip found in a recording: where it starts and how much of it was played."""

    def __init__(self, clip, onset, played, length):
        self.clip, self.onset, self.played, self.length = clip, onset, played, length

    @property
    def whole(self):
        return self.played >= self.length

    def __repr__(self):
        return "%d@%.3fs(%d/%d)" % (self.clip, self.onset / RATE, self.played, self.length)


def find_clips(recording, clips, tolerance=300, signature=24, least=110):
    """Every place a clip of `clips` (number -> samples) starts in the recording, in order.

    A clip is known by a loud stretch of its opening: `signature` samples that must all match
    within `tolerance` (a little over one step of an 8-bit clip), taken at its first loud
    sample or 10 or 30 ms later. The later ones find a clip whose first milliseconds the sink
    had no room for: a stream that starts while the sink has already mixed its next few
    milliseconds joins it after them, and the recording of the monitor never holds them.
    From the match the clip is followed for as long as it goes on matching; it ends at its
    own end or where another clip cut it. A clip heard for less than `least` samples past its
    match (10 ms) is not counted: so short a piece is no proof of the clip.
    """
    openings = []
    for number, samples in clips.items():
        first = next(i for i, v in enumerate(samples) if abs(v) >= 2048)
        for late in (0, 110, 330):
            at = next((i for i in range(first + late, len(samples) - signature)
                       if abs(samples[i]) >= 2048), None)
            if at is not None:
                openings.append((number, at, samples[at:at + signature]))
    found = []
    n = len(recording)
    at = 0
    while at < n:
        v = recording[at]
        if abs(v) < 2048 - tolerance:
            at += 1
            continue
        best = None
        for number, offset, opening in openings:
            if abs(v - opening[0]) > tolerance or at < offset or at + signature > n:
                continue
            if not all(abs(recording[at + k] - opening[k]) <= tolerance
                       for k in range(1, signature)):
                continue
            followed = _followed(recording, at, clips[number][offset:], tolerance)
            if followed >= least and (best is None or followed > best[2]):
                best = (number, offset, followed)
        if best is None:
            at += 1
            continue
        number, offset, followed = best
        onset = at - offset
        found.append(Heard(number, onset, offset + followed, len(clips[number])))
        at = at + followed
    return found


def _followed(recording, start, samples, tolerance, miss_run=8):
    """How many samples of `samples` the recording holds from start on, up to the first run of
    miss_run samples that differ."""
    misses = 0
    last_good = 0
    end = min(len(samples), len(recording) - start)
    for k in range(end):
        if abs(recording[start + k] - samples[k]) <= tolerance:
            misses = 0
            last_good = k + 1
        else:
            misses += 1
            if misses >= miss_run:
                break
    return last_good


def write_wav(path, samples):
    """Keeps a recording for a person to listen to."""
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())
