#!/usr/bin/env python3
"""Listens to the real game: a private sound server records what a player hears.

The game runs in its own X server with its sound going to a null sink of a private
PulseAudio (pulsesession.py); the sink's monitor is recorded for the whole game. A pack of one
level lays out what the player walks over, shoots and blows up, and the test plays it with
the keys, as a player does. Each key is timed by the moment the game took it from the X server,
as the game's own log tells, and each clip by the sink's clock, so that a busy machine, which
runs the test, the game and the recorder late, stretches no measure. The recording is then
compared with the clip files the build made:

- 30 pick-ups, each after the clip before has ended: 30 clips heard, in that order, whole;
- ammo and then a life within half a second: the ammo clip stops where the life clip starts,
  and the life clip plays to its end;
- a bullet through four items into a wall: four blasts and one stop, each blast sounding
  through the pause the hit makes, so that from the first hit to the stop the sound never
  drops below -45 dBFS for 40 ms;
- a grenade on a wall: one blast, starting with the blast picture and played to its end, not
  cut by another when the flight ends;
- the game's stream carries its name and a game role, for a desktop's mixer.

Counts and clips are exact; only the onsets get a tolerance, for the way to the sink. The test
waits on what the sink has played, not on the clock alone.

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
from xsession import GameLog, StepFailed, end_process, run  # noqa: E402
from glimboui import COLUMNS, PLAYER, WALL, close_splash, start_level  # noqa: E402
from glimboui import level_bytes, wait_player_at  # noqa: E402

SKIPPED = 77  # the exit code CTest is told means "skipped"

AMMO, PISTOL, MAGIC, GRENADE, HEALTH, LIFE = 4, 5, 7, 8, 10, 11
CLIP_OF = {AMMO: 101, PISTOL: 110, MAGIC: 107, GRENADE: 110, HEALTH: 105, LIFE: 106}
BLAST, BULLET_STOP = 103, 108

# Where a key's clip must start, after the game took the key: the game's step, the way to the
# sound server and its mixing. The first clip too: the game loads its sound module and opens
# the device once its window is up, not at the first clip (which made it 95-125 ms late on a
# fresh system, and 50-70 ms on a busy one).
ONSET_LIMIT = 0.060
PAUSE = 0.100  # how long a hit holds the game still
HOLD = 0.12    # how long a key is held down
# How long past its end a clip is given before the next key, for one that started a little late.
AFTER_CLIP = 0.3
# How long the game may take to do what a key asks, on a machine as busy as it gets.
PATIENCE = 20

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


class Player:
    """The player's hands and ears: keys sent as a finger sends them, each timed by the moment the
    game took it (the game's log), and waits on what the sink has played."""

    def __init__(self, session, log, recorder, clips):
        self.session, self.log, self.recorder, self.clips = session, log, recorder, clips
        self.seconds = {n: len(c) / pulse.RATE for n, c in clips.items()}

    def press(self, key, hold=HOLD):
        """Presses a key down, holds it and lets it go, as a finger does; returns when the game
        took the press."""
        before = len(self.log.key_presses())
        # --delay 0: xdotool would otherwise wait 12 ms after sending.
        self.session._run(["xdotool", "keydown", "--delay", "0", key])
        time.sleep(hold)
        self.session._run(["xdotool", "keyup", "--delay", "0", key])
        return self.taken(before, key)

    def taken(self, before, key):
        """When the game took the first key press after the `before` ones it had taken."""
        presses = self.session.wait_for(lambda: self.log.key_presses()[before:], PATIENCE,
                                        "the game to take %s from the X server" % key)
        return presses[0]

    def wait_played(self, moment, what):
        """Waits until the sink has mixed past `moment` by its own clock."""
        recorder = self.recorder
        self.session.wait_for(lambda: recorder.sink_time(recorder.count()) >= moment,
                              max(0.0, moment - time.monotonic()) + PATIENCE, what)

    def wait_heard(self, since, clip, what, count=1):
        """Waits until the recording holds, from sample `since` on, at least `count` clips
        `clip`, the last clip heard one of them and whole."""
        def heard():
            found = pulse.find_clips(self.recorder.samples[since:], self.clips)
            return (sum(h.clip == clip for h in found) >= count and found[-1].clip == clip
                    and found[-1].whole)
        return self.session.wait_for(heard, PATIENCE, what, interval=0.2)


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


def heard_in(heard, start, end):
    """The clips heard that start from sample `start` on and before sample `end`."""
    return [h for h in heard if start <= h.onset < end]


def describe(heard, recorder, since):
    return ", ".join("%d at %+.0f ms (%d of %d samples)"
                     % (h.clip, 1000 * (recorder.sink_time(h.onset) - since), h.played, h.length)
                     for h in heard) or "nothing"


class Played:
    """What the test played and when, for the recording to be judged against. Moments are the
    game's, from its log; `marks` are where in the recording each part of the play began: the
    sink had mixed that many samples before its first key, and every clip of the part before
    had played to its end."""

    def __init__(self):
        self.marks = {}       # part of the play -> samples recorded when it began
        self.run_keys = []    # the walk: (when the game took the key, the clip it must give)
        self.streams = None   # the server's playback streams while the magic clip played
        self.pair_keys = []   # the two pick-ups close together, as run_keys
        self.shot = None      # when the game took Ctrl
        self.throw = None     # when the game took Shift
        self.looks = []       # the wall watched after the throw: (read from, read until, blast?)
        self.module = None    # when the game had loaded its sound module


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


def magic_stream(server):
    """The server's playback streams while the magic clip plays: its own stream, once the one
    it cut is gone."""
    streams = []
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        streams = server.sink_inputs()
        if len(streams) == 1:
            break
        time.sleep(0.02)
    return streams


def walk_over_pickups(player, server, main, played):
    player.session.step("walking over %d pick-ups, each after the clip before has ended"
                        % len(RUN))
    played.marks["walk"] = player.recorder.count()
    for n, key, kind in RUN:
        clip = CLIP_OF[kind]
        taken = player.press(key)
        played.run_keys.append((taken, clip))
        if kind == MAGIC and played.streams is None:
            # The magic clip lasts near a second: its stream is on the server now.
            played.streams = magic_stream(server)
        player.wait_played(taken + player.seconds[clip] + AFTER_CLIP,
                           "the sink to play clip %d of cell %d to its end" % (clip, n))
    wait_player_at(player.session, main, RUN[-1][0], "the end of the walk")


def pick_up_pair(player, main, played):
    player.session.step("picking up ammo and, 0.3 s later, a life")
    played.marks["pair"] = player.recorder.count()
    for n, key, kind in PAIR:
        if played.pair_keys:
            time.sleep(max(0.0, played.pair_keys[0][0] + 0.3 - time.monotonic()))
        played.pair_keys.append((player.press(key), CLIP_OF[kind]))
    player.wait_played(played.pair_keys[-1][0] + player.seconds[106] + AFTER_CLIP,
                       "the sink to play the life clip to its end")
    wait_player_at(player.session, main, PAIR[-1][0], "after the pair")


def walk_to_range(player, main):
    player.session.step("walking to the range and turning down it")
    for n, key in TO_RANGE:
        taken = player.press(key)
    wait_player_at(player.session, main, TO_RANGE[-1][0], "at the top of the range")
    player.wait_played(taken + AFTER_CLIP, "the sink to go on past the last step")


def fire_down_range(player, played):
    player.session.step("firing down through %d items into the wall" % len(TARGETS))
    played.marks["shot"] = player.recorder.count()
    played.shot = player.press("Control_L")
    player.wait_heard(played.marks["shot"], BULLET_STOP,
                      "the bullet's stop at the wall to be heard to its end")


def throw_grenade(player, blast_watch, played):
    session = player.session
    session.step("throwing a grenade down at the wall")
    played.marks["throw"] = player.recorder.count()
    before = len(player.log.key_presses())
    # Held while the screen is watched: the blast comes and goes within the press. Each look
    # keeps when its read began and ended, which bound when the picture came and went.
    session._run(["xdotool", "keydown", "--delay", "0", "Shift_L"])
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        begun = time.monotonic()
        fire = blast_watch.fire_pixels() >= 6
        played.looks.append((begun, time.monotonic(), fire))
        if not fire and any(f for _b, _e, f in played.looks):
            break
        time.sleep(0.001)
    session._run(["xdotool", "keyup", "--delay", "0", "Shift_L"])
    blast_watch.close()
    played.throw = player.taken(before, "Shift_L")
    player.wait_heard(played.marks["throw"], BLAST, "the grenade's blast to be heard to its end")
    # Long enough past it for a second blast, at the flight's end, to be heard too.
    player.wait_played(time.monotonic() + AFTER_CLIP, "the sink to play on past the blast")


def set_up(session, glimbo, server):
    """The program folder and the X server, whose clients play to the private server;
    returns the folder."""
    session.step("making the program folder with the %s pack" % PACK)
    folder = make_program_folder(session.tmp, glimbo)
    session.step("starting Xvfb")
    session.start_x()
    session.env = server.client_env(session.env)
    # The sound's own log says when the module was loaded.
    session.env.update(GameLog.env("glimbo.sound.debug=true"))
    return folder


def play_level(player, folder, server, played):
    """Plays the level with the keys, as the recorder listens."""
    session = player.session
    main, blast_watch = start_game(session, folder)
    walk_over_pickups(player, server, main, played)
    pick_up_pair(player, main, played)
    walk_to_range(player, main)
    fire_down_range(player, played)
    throw_grenade(player, blast_watch, played)
    played.marks["end"] = player.recorder.count()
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


def onset_problems(h, recorder, taken, limit, what):
    """The clip must start within `limit` of the moment the game took its key, by the sink's
    clock, which a busy recorder does not make late; and not before that moment, by the arrival
    of its samples, which a busy sink does not make early."""
    delay = recorder.sink_time(h.onset) - taken
    if delay > limit:
        return delay, ["%s: clip %d started %.0f ms after the game took its key (at most %.0f ms)"
                       % (what, h.clip, 1000 * delay, 1000 * limit)]
    early = recorder.time_of(h.onset) - taken
    if early < -0.005:
        return delay, ["%s: clip %d was heard %.0f ms before the game took its key"
                       % (what, h.clip, -1000 * early)]
    return delay, []


def module_problems(_heard, _recorder, played, report):
    """The sound module is loaded, and the device opened, before the first pick-up's key."""
    first_key = played.run_keys[0][0]
    if played.module is None:
        return ["the game never said it loaded its sound module (glimbo.sound)"]
    report.append("sound module loaded %.0f ms before the game took the first pick-up's key"
                  % (1000 * (first_key - played.module)))
    if played.module > first_key:
        return ["the sound module was loaded %.0f ms after the game took the first pick-up's "
                "key: the first clip waited for it" % (1000 * (played.module - first_key))]
    return []


def walk_problems(heard, recorder, played, report):
    """As many clips as pick-ups, the right ones, whole, each soon after its key."""
    run_keys = played.run_keys
    walked = heard_in(heard, played.marks["walk"], played.marks["pair"])
    report.append("pick-ups: %d clips heard, %d of them whole, of %d played"
                  % (len(walked), sum(h.whole for h in walked), len(run_keys)))
    if [h.clip for h in walked] != [c for _t, c in run_keys]:
        return ["the walk over %d pick-ups gave %d clips: %s"
                % (len(run_keys), len(walked), describe(walked, recorder, run_keys[0][0]))]
    problems = []
    delays = []
    arrived = sorted(recorder.time_of(h.onset) - taken
                     for (taken, _c), h in zip(run_keys[1:], walked[1:]))
    for i, ((taken, _c), h) in enumerate(zip(run_keys, walked)):
        delay, late = onset_problems(h, recorder, taken, ONSET_LIMIT, "pick-up %d" % (i + 1))
        delays.append(delay)
        problems += late
        if not h.whole:
            problems.append("pick-up %d: clip %d stopped after %d of its %d samples"
                            % (i + 1, h.clip, h.played, h.length))
    later = sorted(delays[1:])
    report.append("first clip: %.0f ms after the game took its key" % (1000 * delays[0]))
    # The sink's clock reads a block early; the arrivals read late when the recorder was.
    report.append("onset after the game took the key, the other %d: median %.0f ms, max %.0f ms "
                  "by the sink's clock (median %.0f ms, max %.0f ms by the arrivals)"
                  % (len(later), 1000 * later[len(later) // 2], 1000 * later[-1],
                     1000 * arrived[len(arrived) // 2], 1000 * arrived[-1]))
    return problems


def pair_problems(heard, recorder, played, report):
    """The first clip stops where the second starts, and the second plays whole."""
    pair_keys = played.pair_keys
    pair = heard_in(heard, played.marks["pair"], played.marks["shot"])
    if [h.clip for h in pair] != [c for _t, c in pair_keys]:
        return ["ammo and a life 0.3 s apart gave: %s"
                % describe(pair, recorder, pair_keys[0][0])]
    problems = []
    first, second = pair
    apart = pair_keys[1][0] - pair_keys[0][0]
    if apart > first.length / pulse.RATE - 0.1:
        # The ammo clip was over, or nearly, before the game took the second key: there was
        # nothing to cut.
        return ["the game took the life key %.0f ms after the ammo key, too late to cut the "
                "ammo clip" % (1000 * apart)]
    gap = (second.onset - (first.onset + first.played)) / pulse.RATE
    # Not cut, the ammo clip would sound 300 ms into the life clip. The cut lands 1-4 ms from
    # the onset on an idle machine and 5-6 ms on one with eight busy loops on each core: the
    # old stream is stopped only after the new one holds its clip. 20 ms is still no gap or
    # overlap one hears as such.
    if first.whole or abs(gap) > 0.020:
        problems.append("the ammo clip was not cut at the life clip's onset: it played %d "
                        "of %d samples, ending %+.1f ms from the life clip's start"
                        % (first.played, first.length, -1000 * gap))
    if not second.whole:
        problems.append("the life clip after the ammo stopped after %d of %d samples"
                        % (second.played, second.length))
    report.append("pair: the game took the keys %.0f ms apart; the ammo clip ended %.1f ms "
                  "from the life clip's start, which played whole"
                  % (1000 * apart, 1000 * abs(gap)))
    return problems


def bullet_problems(heard, recorder, played, report):
    """The shot, cut at once by the first hit; four blasts, each sounding through its pause
    until the next hit cuts it; the stop at the wall, played to its end."""
    shot = played.shot
    flight = [h for h in heard_in(heard, played.marks["shot"], played.marks["throw"])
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


def blast_picture(looks):
    """When the blast picture came and went, each as the moments between which it did: from
    the start of the last look that did not see it to the end of the first that did."""
    seen = [i for i, (_b, _e, fire) in enumerate(looks) if fire]
    if not seen:
        return None
    first, last = seen[0], seen[-1]
    came = (looks[first - 1][0] if first else looks[0][0], looks[first][1])
    went = (looks[last][0], looks[last + 1][1] if last + 1 < len(looks) else looks[last][1])
    return came, went


def grenade_problems(heard, recorder, played, report):
    """The blast starts with the blast picture and plays whole: the flight's end adds none."""
    picture = blast_picture(played.looks)
    if not picture:
        return ["the wall never showed the blast picture after the throw"]
    came, went = picture
    report.append("grenade: the blast picture showed for %.0f ms (%.0f-%.0f ms)"
                  % (500 * (went[0] + went[1] - came[0] - came[1]),
                     1000 * (went[0] - came[1]), 1000 * (went[1] - came[0])))
    blasts = heard_in(heard, played.marks["throw"], played.marks["end"])
    if [h.clip for h in blasts] != [BLAST]:
        return ["a grenade on a wall gave %s, expected one blast"
                % describe(blasts, recorder, played.throw)]
    problems = []
    hit = blasts[0]
    # Late by the sink's clock, early by the arrivals: what the machine's load delays can
    # only make the checks easier to pass, not harder.
    if recorder.sink_time(hit.onset) > came[1] + 0.030:
        problems.append("the grenade's blast started %.0f ms after the blast picture came"
                        % (1000 * (recorder.sink_time(hit.onset) - came[1])))
    if recorder.time_of(hit.onset) < came[0] - 0.030:
        problems.append("the grenade's blast started %.0f ms before the blast picture came"
                        % (1000 * (came[0] - recorder.time_of(hit.onset))))
    if not hit.whole:
        problems.append("the grenade's blast stopped after %d of %d samples"
                        % (hit.played, hit.length))
    report.append("grenade: %s" % describe(blasts, recorder, came[1]))
    return problems


def play(session, glimbo, clip_dir, artifacts, report):
    clips = {n: pulse.read_clip(os.path.join(clip_dir, "%d.wav" % n)) for n in range(101, 111)}
    played = Played()

    session.step("starting a private PulseAudio with a null sink")
    server = pulse.PulseServer(session.tmp).start()
    recorder = None
    try:
        folder = set_up(session, glimbo, server)
        session.step("recording the sink's monitor")
        recorder = pulse.Recorder(server).start()
        log = GameLog(os.path.join(session.tmp, "glimbo.log"))
        play_level(Player(session, log, recorder, clips), folder, server, played)
        loaded = [t for t, category, message in log.update()
                  if category == "glimbo.sound" and message.startswith("Sound module loaded")]
        played.module = loaded[0] if loaded else None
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
    for judge in (module_problems, walk_problems, pair_problems, bullet_problems,
                  grenade_problems):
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
