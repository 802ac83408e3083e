#!/usr/bin/env python3
"""Listens to the real game: a private sound server records what a player hears.

The game runs in its own X server with its sound going to a null sink of a private
PulseAudio (pulsesession.py); the sink's monitor is recorded for the whole game. A pack of one
level lays out what the player walks over, shoots and blows up, and the test plays it with
the keys, as a player does, noting when each key went down. The recording is then compared
with the clip files the build made:

- 30 pick-ups, each after the clip before has ended: 30 clips heard, in that order, whole;
- ammo and then a life within half a second: the ammo clip stops where the life clip starts,
  and the life clip plays to its end;
- a bullet through four items into a wall: four blasts and one stop, each blast sounding
  through the pause the hit makes, so that from the first hit to the stop the sound never
  drops below -45 dBFS for 40 ms;
- a grenade on a wall: one blast, starting with the blast picture and played to its end, not
  cut by another when the flight ends;
- the game's stream carries its name and a game role, for a desktop's mixer.

Counts and clips are exact; only the onsets get a tolerance, for the way to the sink.

    sound_e2e.py --glimbo BUILT_EXECUTABLE --clips FOLDER_OF_CLIP_FILES --artifacts FOLDER
"""

import argparse
import os
import shutil
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pulsesession as pulse  # noqa: E402
from xsession import StepFailed, end_process, run  # noqa: E402
from glimboui import COLUMNS, PLAYER, WALL, close_splash, start_level  # noqa: E402
from glimboui import level_bytes, wait_player_at  # noqa: E402

SKIPPED = 77  # the exit code CTest is told means "skipped"

AMMO, PISTOL, MAGIC, GRENADE, HEALTH, LIFE = 4, 5, 7, 8, 10, 11
CLIP_OF = {AMMO: 101, PISTOL: 110, MAGIC: 107, GRENADE: 110, HEALTH: 105, LIFE: 106}
BLAST, BULLET_STOP = 103, 108

# Where a key's clip must start, after the key went down: the way through the X server, the
# game and the sound server. The very first clip also loads the sound module.
ONSET_LIMIT = 0.060
FIRST_ONSET_LIMIT = 0.300
PAUSE = 0.100  # how long a hit holds the game still
HOLD = 0.12    # how long a key is held down

PACK = "Sound"
START = 19  # row 1, column 0


def cell(row, column):
    return row * COLUMNS + column + 1


# The walk over the pick-ups: right along row 1, down into row 2 and left along it. Every
# sixth step picks up the same kinds, so 8-bit clips and the one 16-bit clip take turns.
PICKUP_KINDS = [AMMO, LIFE, HEALTH, MAGIC, PISTOL, GRENADE]
WALK = ([(cell(1, c), "Right") for c in range(1, 18)] + [(cell(2, 17), "Down")]
        + [(cell(2, c), "Left") for c in range(16, 4, -1)])
RUN = [(n, key, PICKUP_KINDS[i % len(PICKUP_KINDS)]) for i, (n, key) in enumerate(WALK)]
PAIR = [(cell(2, 4), "Left", AMMO), (cell(2, 3), "Left", LIFE)]
# Then on to column 0 and down into row 3, facing down the column the bullet takes.
TO_RANGE = [(cell(2, 2), "Left"), (cell(2, 1), "Left"), (cell(2, 0), "Left"), (cell(3, 0), "Down")]
TARGETS = [cell(r, 0) for r in (5, 6, 7, 8)]
TARGET_KINDS = [HEALTH, MAGIC, LIFE, AMMO]
STOP_WALL = cell(10, 0)


def the_level():
    cells = {START: PLAYER, STOP_WALL: WALL}
    cells.update({n: kind for n, _key, kind in RUN + PAIR})
    cells.update(dict(zip(TARGETS, TARGET_KINDS)))
    return level_bytes(cells)


def make_program_folder(root, glimbo):
    folder = os.path.join(root, "program")
    os.makedirs(os.path.join(folder, PACK))
    game_dir = os.path.dirname(os.path.abspath(glimbo))
    shutil.copy2(glimbo, os.path.join(folder, "glimbo"))
    module = os.path.join(game_dir, "glimbo_sound.so")
    if not os.path.isfile(module):
        raise StepFailed("the sound module is not beside the game: " + module)
    shutil.copy2(module, folder)
    with open(os.path.join(folder, PACK + ".pak"), "wb") as f:
        f.write(b"Listening\r\n")
    with open(os.path.join(folder, PACK, "Level1.lev"), "wb") as f:
        f.write(the_level())
    return folder


def press(session, key, hold=HOLD):
    """Presses a key down, holds it and lets it go, as a finger does; returns when it went
    down (the moment xdotool had sent it to the X server)."""
    # --delay 0: xdotool would otherwise wait 12 ms after sending, and the key went down
    # before it returned.
    session._run(["xdotool", "keydown", "--delay", "0", key])
    down = time.monotonic()
    time.sleep(hold)
    session._run(["xdotool", "keyup", "--delay", "0", key])
    return down


class CellWatch:
    """Reads one row of pixels through a cell straight from the X server's framebuffer file,
    fast enough to catch a picture that is shown for a tenth of a second."""

    def __init__(self, session, main, n):
        screen = session.screen()
        c, r = (n - 1) % COLUMNS, (n - 1) // COLUMNS
        self.x = main["x"] + 16 + 32 * c + 2
        y = main["y"] + 40 + 32 * r + 16
        self.screen = screen
        self.at = screen.offset + y * screen.stride + 4 * self.x
        self.fd = os.open(os.path.join(session.fbdir, "Xvfb_screen0"), os.O_RDONLY)

    def fire_pixels(self):
        """How many pixels of the row show the blast's fire red."""
        data = os.pread(self.fd, 4 * 28, self.at)
        hits = 0
        for k in range(28):
            value = struct.unpack_from(self.screen.pixel_end + "I", data, 4 * k)[0]
            r, g, b = ((value & m) >> s for m, s in self.screen.shifts)
            if r >= 180 and g <= 110 and b <= 60:
                hits += 1
        return hits

    def close(self):
        os.close(self.fd)


def heard_between(heard, recorder, start, end):
    return [h for h in heard if start <= recorder.time_of(h.onset) < end]


def describe(heard, recorder, since):
    return ", ".join("%d at %+.0f ms (%d of %d samples)"
                     % (h.clip, 1000 * (recorder.time_of(h.onset) - since), h.played, h.length)
                     for h in heard) or "nothing"


class Played:
    """What the test played and when, for the recording to be judged against."""

    def __init__(self):
        self.run_keys = []    # the walk: (when the key went down, the clip it must give)
        self.asked_at = []    # when xdotool was started for each of those keys
        self.streams = None   # the server's playback streams while the magic clip played
        self.pair_keys = []   # the two pick-ups close together, as run_keys
        self.shot = None      # when Ctrl went down
        self.throw = None     # when Shift went down
        self.blast_shown = []  # the moments the wall showed the grenade's blast


# --- what the player does ----------------------------------------------------------------------

def start_game(session, folder):
    """Starts the game on the session's display and the level; returns the main window and a
    watch on the wall the grenade will blow up."""
    session.step("starting the game on %s" % session.display)
    session.spawn([os.path.join(folder, "glimbo")], "glimbo", cwd=session.tmp)
    main = close_splash(session)
    start_level(session, main, 1, 0)
    wait_player_at(session, main, START, "the level loaded")
    session.wait_focus(main, "the main window")
    blast_watch = CellWatch(session, main, STOP_WALL)
    if blast_watch.fire_pixels():
        raise StepFailed("the wall at cell %d looks like a blast before any" % STOP_WALL)
    return main, blast_watch


def walk_over_pickups(session, server, main, seconds, played):
    session.step("walking over %d pick-ups, each after the clip before has ended" % len(RUN))
    for n, key, kind in RUN:
        asked = time.monotonic()
        down = press(session, key)
        played.run_keys.append((down, CLIP_OF[kind]))
        played.asked_at.append(asked)
        if kind == MAGIC and played.streams is None:
            # The magic clip lasts near a second: its stream is on the server now.
            played.streams = server.sink_inputs()
        time.sleep(max(0.0, down + seconds[CLIP_OF[kind]] + 0.3 - time.monotonic()))
    wait_player_at(session, main, RUN[-1][0], "the end of the walk")


def pick_up_pair(session, main, seconds, played):
    session.step("picking up ammo and, 0.3 s later, a life")
    for n, key, kind in PAIR:
        down = press(session, key)
        played.pair_keys.append((down, CLIP_OF[kind]))
        time.sleep(max(0.0, down + 0.3 - time.monotonic()))
    time.sleep(seconds[106] + 0.3)
    wait_player_at(session, main, PAIR[-1][0], "after the pair")


def walk_to_range(session, main):
    session.step("walking to the range and turning down it")
    for n, key in TO_RANGE:
        press(session, key)
        time.sleep(0.15)
    wait_player_at(session, main, TO_RANGE[-1][0], "at the top of the range")
    time.sleep(0.3)


def fire_down_range(session, seconds, played):
    session.step("firing down through %d items into the wall" % len(TARGETS))
    played.shot = press(session, "Control_L")
    time.sleep(len(TARGETS) * PAUSE + seconds[BULLET_STOP] + 0.4)


def throw_grenade(session, blast_watch, seconds, played):
    session.step("throwing a grenade down at the wall")
    # Held while the screen is watched: the blast comes and goes within the press.
    session._run(["xdotool", "keydown", "--delay", "0", "Shift_L"])
    played.throw = time.monotonic()
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline:
        now = time.monotonic()
        if blast_watch.fire_pixels() >= 6:
            played.blast_shown.append(now)
        elif played.blast_shown:
            break
        time.sleep(0.001)
    session._run(["xdotool", "keyup", "--delay", "0", "Shift_L"])
    blast_watch.close()
    time.sleep(seconds[BLAST] + 0.4)


def set_up(session, glimbo, server):
    """The program folder and the X server, whose clients play to the private server;
    returns the folder."""
    session.step("making the program folder with the %s pack" % PACK)
    folder = make_program_folder(session.tmp, glimbo)
    session.step("starting Xvfb")
    session.start_x()
    session.env = server.client_env(session.env)
    return folder


def play_level(session, folder, server, seconds, played):
    """Plays the level with the keys, as the recorder listens."""
    main, blast_watch = start_game(session, folder)
    walk_over_pickups(session, server, main, seconds, played)
    pick_up_pair(session, main, seconds, played)
    walk_to_range(session, main)
    fire_down_range(session, seconds, played)
    throw_grenade(session, blast_watch, seconds, played)
    session.check_alive()


# --- what the recording holds ------------------------------------------------------------------

def stream_problems(played, report):
    # A mixer shows the stream by its client's name, and may treat a game's sounds as such.
    names = [(p.get("application.name"), p.get("media.role")) for p in played.streams or []]
    report.append("stream: %s" % names)
    if names != [("Glimbo like Game", "game")]:
        return ["while a clip played the server had the streams (name, role) %s, expected "
                "one, (\"Glimbo like Game\", \"game\")" % names]
    return []


def walk_problems(heard, recorder, played, report):
    """As many clips as pick-ups, the right ones, whole, each soon after its key."""
    run_keys, asked_at = played.run_keys, played.asked_at
    walk_end = played.pair_keys[0][0] - 0.05
    walked = heard_between(heard, recorder, run_keys[0][0] - 0.05, walk_end)
    report.append("pick-ups: %d clips heard, %d of them whole, of %d played"
                  % (len(walked), sum(h.whole for h in walked), len(run_keys)))
    if [h.clip for h in walked] != [c for _t, c in run_keys]:
        return ["the walk over %d pick-ups gave %d clips: %s"
                % (len(run_keys), len(walked), describe(walked, recorder, run_keys[0][0]))]
    problems = []
    delays = []
    for i, ((down, _c), h) in enumerate(zip(run_keys, walked)):
        delay = recorder.time_of(h.onset) - down
        delays.append(delay)
        limit = FIRST_ONSET_LIMIT if i == 0 else ONSET_LIMIT
        # Late against the moment xdotool had surely sent the key; early against the one it
        # was started, since on a busy machine it may return well after the key went.
        early = recorder.time_of(h.onset) - asked_at[i]
        if delay > limit:
            problems.append("pick-up %d: clip %d started %.0f ms after its key (at most "
                            "%.0f ms)" % (i + 1, h.clip, 1000 * delay, 1000 * limit))
        elif early < -0.005:
            problems.append("pick-up %d: clip %d started %.0f ms before xdotool was asked "
                            "for its key" % (i + 1, h.clip, -1000 * early))
        if not h.whole:
            problems.append("pick-up %d: clip %d stopped after %d of its %d samples"
                            % (i + 1, h.clip, h.played, h.length))
    later = sorted(delays[1:])
    report.append("first clip: %.0f ms after its key" % (1000 * delays[0]))
    report.append("onset after the key, the other %d: median %.0f ms, max %.0f ms"
                  % (len(later), 1000 * later[len(later) // 2], 1000 * later[-1]))
    return problems


def pair_problems(heard, recorder, played, report):
    """The first clip stops where the second starts, and the second plays whole."""
    pair_keys = played.pair_keys
    pair = heard_between(heard, recorder, pair_keys[0][0] - 0.05, played.shot - 0.05)
    if [h.clip for h in pair] != [c for _t, c in pair_keys]:
        return ["ammo and a life 0.3 s apart gave: %s"
                % describe(pair, recorder, pair_keys[0][0])]
    problems = []
    first, second = pair
    gap = (second.onset - (first.onset + first.played)) / pulse.RATE
    # Not cut, the ammo clip would sound 300 ms into the life clip. The cut lands 1-4 ms from
    # the onset, 4.5 ms once on a loaded machine; 10 ms is still no gap or overlap one hears.
    if first.whole or abs(gap) > 0.010:
        problems.append("the ammo clip was not cut at the life clip's onset: it played %d "
                        "of %d samples, ending %+.1f ms from the life clip's start"
                        % (first.played, first.length, -1000 * gap))
    if not second.whole:
        problems.append("the life clip after the ammo stopped after %d of %d samples"
                        % (second.played, second.length))
    report.append("pair: the ammo clip ended %.1f ms from the life clip's start, which "
                  "played whole" % (1000 * abs(gap)))
    return problems


def bullet_problems(heard, recorder, played, report):
    """The shot, cut at once by the first hit; four blasts, each sounding through its pause
    until the next hit cuts it; the stop at the wall, played to its end."""
    shot = played.shot
    flight = [h for h in heard_between(heard, recorder, shot - 0.01, played.throw - 0.05)
              if h.clip != 104]
    expected = [BLAST] * len(TARGETS) + [BULLET_STOP]
    if [h.clip for h in flight] != expected:
        return ["a bullet through %d items into a wall gave %s, expected %s"
                % (len(TARGETS), describe(flight, recorder, shot), expected)]
    problems = []
    for h in flight[:-1]:
        if h.played < 0.8 * PAUSE * pulse.RATE:
            problems.append("a blast of the bullet's flight sounded for %.0f ms of its "
                            "%.0f ms pause" % (1000 * h.played / pulse.RATE, 1000 * PAUSE))
    if not flight[-1].whole:
        problems.append("the bullet's stop clip was cut after %d of %d samples"
                        % (flight[-1].played, flight[-1].length))
    quiet = pulse.quiet_stretches(recorder.samples, flight[0].onset, flight[-1].onset)
    long_quiet = [(a, b) for a, b in quiet if b - a >= 0.040 * pulse.RATE]
    if long_quiet:
        problems.append("from the first hit to the stop the sound dropped below -45 dBFS "
                        "for %s" % ", ".join("%.0f ms at %+.0f ms"
                                             % (1000 * (b - a) / pulse.RATE,
                                                1000 * (a - flight[0].onset) / pulse.RATE)
                                             for a, b in long_quiet))
    report.append("bullet: %s" % describe(flight, recorder, shot))
    return problems


def grenade_problems(heard, recorder, played, report):
    """The blast starts with the blast picture and plays whole: the flight's end adds none."""
    if not played.blast_shown:
        return ["the wall never showed the blast picture after the throw"]
    shown_from, shown_to = played.blast_shown[0], played.blast_shown[-1]
    report.append("grenade: the blast picture showed for %.0f ms"
                  % (1000 * (shown_to - shown_from)))
    throw = played.throw
    blasts = heard_between(heard, recorder, throw - 0.01, throw + 3)
    if [h.clip for h in blasts] != [BLAST]:
        return ["a grenade on a wall gave %s, expected one blast"
                % describe(blasts, recorder, throw)]
    problems = []
    hit = blasts[0]
    started = recorder.time_of(hit.onset)
    if not shown_from - 0.030 <= started <= shown_from + 0.030:
        problems.append("the grenade's blast started %+.0f ms from the blast picture"
                        % (1000 * (started - shown_from)))
    if not hit.whole:
        problems.append("the grenade's blast stopped after %d of %d samples"
                        % (hit.played, hit.length))
    report.append("grenade: %s" % describe(blasts, recorder, shown_from))
    return problems


def play(session, glimbo, clip_dir, artifacts, report):
    clips = {n: pulse.read_clip(os.path.join(clip_dir, "%d.wav" % n)) for n in range(101, 111)}
    seconds = {n: len(s) / pulse.RATE for n, s in clips.items()}
    played = Played()

    session.step("starting a private PulseAudio with a null sink")
    server = pulse.PulseServer(session.tmp).start()
    recorder = None
    try:
        folder = set_up(session, glimbo, server)
        session.step("recording the sink's monitor")
        recorder = pulse.Recorder(server).start()
        play_level(session, folder, server, seconds, played)
    except StepFailed:
        keep_recording(recorder, artifacts)
        raise
    finally:
        # The game goes before its sound server does.
        for proc, label, _log in session.processes:
            if label == "glimbo":
                end_process(proc)
        if recorder:
            recorder.stop()
        server.stop()

    session.step("finding the clips in %.1f s of recording" % (len(recorder.samples) / pulse.RATE))
    heard = pulse.find_clips(recorder.samples, clips)
    problems = stream_problems(played, report)
    for judge in (walk_problems, pair_problems, bullet_problems, grenade_problems):
        problems += judge(heard, recorder, played, report)
    if problems:
        raise StepFailed("what the recording holds is not what was played:\n  "
                         + "\n  ".join(problems) + "\n(the recording: %s)"
                         % keep_recording(recorder, artifacts))


def keep_recording(recorder, artifacts):
    """Puts the recording beside the failure's screenshot, for a person to listen to."""
    if not recorder or not recorder.samples:
        return None
    os.makedirs(artifacts, exist_ok=True)
    path = os.path.join(artifacts, "sound-recording.wav")
    pulse.write_wav(path, recorder.samples)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glimbo", required=True, help="the built game executable")
    parser.add_argument("--clips", required=True, help="the folder of the clip files")
    parser.add_argument("--artifacts", default=".", help="where a failure's files go")
    args = parser.parse_args()
    reason = pulse.server_available()
    if reason:
        # CI installs everything the tests need: there a missing server is a fault.
        if os.environ.get("CI") == "true":
            print("FAILED: the recording test needs a private sound server: " + reason)
            return 1
        print("SKIPPED: the recording test needs a private sound server: " + reason)
        return SKIPPED
    report = []
    code = run("sound", args.artifacts,
               lambda session: play(session, args.glimbo, args.clips, args.artifacts, report))
    for line in report:
        print("  " + line)
    return code


if __name__ == "__main__":
    sys.exit(main())
