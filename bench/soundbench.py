#!/usr/bin/env python3
"""How soon a clip reaches the sound server's sink after the game asks for it, against a bare
Qt program, and whether any clip of a long run is lost. Part of `make bench`.

A private PulseAudio with a null sink (tests/e2e/pulsesession.py) is the sound card; its
monitor is recorded while

- soundclips plays 100 clips through the game's own output, 300 ms apart, the event thread
  sleeping 100 ms after every second one as after a hit;
- baresound plays one clip (105, 0.32 s) 100 times, 400 ms apart, in each of Qt's two plain
  ways: a QSoundEffect loaded once, and a new QAudioSink reading the clip from a QBuffer;
- soundclips plays 1,000 clips 70 ms apart, each cut by the next, with the sleep after every
  third: the soak.

The latency of a clip is the time from the call to the moment the sink had mixed its first
sample. The very first clip of the game also loads the sound module and connects to the
server: it is shown apart. These are measurements: a figure that misses its goal is
reported, not failed; the script fails only when it cannot measure.

    soundbench.py BUILD_DIR
"""

import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "e2e"))
import pulsesession as pulse  # noqa: E402

GOAL_MEDIAN, GOAL_P95 = 0.030, 0.060


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p * (len(ordered) - 1))))]


def record(server, command, clips, timeout):
    """Runs command while recording; gives its plays as (clip, moment) and the recorder."""
    recorder = pulse.Recorder(server).start()
    try:
        done = subprocess.run(command, env=server.client_env(), stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=timeout)
    finally:
        time.sleep(0.2)
        recorder.stop()
    if done.returncode != 0:
        raise RuntimeError("%s failed (%d): %s" % (command[0], done.returncode,
                                                   done.stderr.strip()[-2000:]))
    plays = []
    for line in done.stdout.splitlines():
        if line.startswith("play "):
            _word, clip, moment, _call_ms = line.split()
            plays.append((int(clip), float(moment)))
    return plays, recorder


def latencies(plays, recorder, clips, fixed_clip=None):
    """The latency of every play found in the recording, None for one that was not heard."""
    heard = pulse.find_clips(recorder.samples, clips)
    result = []
    k = 0
    for clip, moment in plays:
        want = fixed_clip or clip
        found = None
        while k < len(heard) and recorder.time_of(heard[k].onset) < moment - 0.005:
            k += 1
        if k < len(heard) and heard[k].clip == want \
                and recorder.time_of(heard[k].onset) < moment + 0.5:
            found = recorder.time_of(heard[k].onset) - moment
            k += 1
        result.append(found)
    return result, len(heard)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    game_dir = os.path.join(build, "game")
    soundclips = os.path.join(build, "bench", "soundclips")
    baresound = os.path.join(build, "bench", "baresound")
    clip_dir = os.path.join(build, "sounds")
    for path in (soundclips, baresound, os.path.join(game_dir, "glimbo_sound.so")):
        if not os.path.exists(path):
            print("soundbench: missing %s (scripts/bench builds it)" % path, file=sys.stderr)
            return 1
    reason = pulse.server_available()
    if reason:
        print("soundbench: not measured: " + reason)
        return 0
    clips = {n: pulse.read_clip(os.path.join(clip_dir, "%d.wav" % n)) for n in range(101, 111)}

    server = pulse.PulseServer().start()
    try:
        print("soundbench: private PulseAudio, null sink at %d Hz mono; the monitor recorded "
              "in pieces of about 2 ms" % pulse.RATE)
        game_plays, rec = record(server, [soundclips, game_dir, "100", "300", "2"], clips, 120)
        game, _ = latencies(game_plays, rec, clips)
        bare = {}
        for mode in ("sink", "effect"):
            plays, rec = record(server, [baresound, mode, os.path.join(clip_dir, "105.wav"),
                                         "100", "400"], clips, 120)
            bare[mode], _ = latencies(plays, rec, clips, fixed_clip=105)
        soak_plays, rec = record(server, [soundclips, game_dir, "1000", "70", "3"], clips, 400)
        soak, soak_heard = latencies(soak_plays, rec, clips)
    finally:
        server.stop()

    def row(name, values, skip_first):
        counted = values[1:] if skip_first else values
        found = [v for v in counted if v is not None]
        if not found:
            return "%-36s %8s %8s %8s %10s" % (name, "-", "-", "-", "0 of %d" % len(counted))
        return "%-36s %8.1f %8.1f %8.1f %10s" % (
            name, 1000 * percentile(found, 0.5), 1000 * percentile(found, 0.95),
            1000 * max(found), "%d of %d" % (len(found), len(counted)))

    print()
    print("%-36s %8s %8s %8s %10s" % ("event to first sample at the sink", "median", "p95",
                                       "max", "heard"))
    print(row("game (its output, 100 clips)", game, True))
    print(row("bare Qt program, QAudioSink+QBuffer", bare["sink"], True))
    print(row("bare Qt program, QSoundEffect", bare["effect"], True))
    found = [v for v in game[1:] if v is not None]
    if found:
        ok = percentile(found, 0.5) <= GOAL_MEDIAN and percentile(found, 0.95) <= GOAL_P95
        print("%-36s %s" % ("  goal: median <= 30 ms, p95 <= 60 ms", "PASS" if ok else "MISS"))
    first = game[0]
    print("%-36s %8s" % ("game's very first clip (module load)",
                         "%.1f ms" % (1000 * first) if first is not None else "not heard"))
    lost = sum(v is None for v in soak)
    print("%-36s %d clips played, %d heard in order, %d lost   %s"
          % ("soak (70 ms apart, pauses)", len(soak), len(soak) - lost, lost,
             "PASS" if lost == 0 else "MISS"))
    if soak_heard != len(soak):
        print("  the recording holds %d clips in all" % soak_heard)
    return 0


if __name__ == "__main__":
    sys.exit(main())
