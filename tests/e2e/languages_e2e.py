#!/usr/bin/env python3
"""The real game in each language it speaks, started as a player of that language starts it.

For English, German, French and Spanish at once, each in an X server of its own, the game is
started with LANGUAGE and LANG of that language. The test closes the splash, opens Help and
closes it, and goes into the editor; it keeps a picture of the main window, of Help and of the
editor as LANG-main.png, LANG-help.png and LANG-editor.png in the screenshots folder, for a
person to look at, and checks that the captions of the main window, of Help and of the
editor's Warning are those of the translation the game loads, as the .qm file beside it holds
them (read back with lconvert), and not English where that translates them.

    languages_e2e.py --glimbo BUILT_EXECUTABLE --lconvert LCONVERT --screenshots FOLDER
                     --artifacts FOLDER_FOR_FAILURES
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import PATIENCE, Session, StepFailed  # noqa: E402
from glimboui import (EDIT_MODE, HELP, HELP_CLOSE, MAIN_SIZE, SPLASH_CLOSE,  # noqa: E402
                      SPLASH_SIZE, at, close_warning, wait_player_at)

# A language and the locale of a desktop that speaks it.
LANGUAGES = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8", "fr": "fr_FR.UTF-8",
             "es": "es_ES.UTF-8"}

# The captions checked: (context, English source) of the window titles the test meets.
MAIN_TITLE = ("glimbo::MainWindow", "Glimbo like Game")
HELP_TITLE = ("glimbo::HelpWindow", "Help")
WARNING_TITLE = ("glimbo::MainWindow", "Warning")
WORKSPACE = (171, 171, 171)  # the grey of the game's windows


def translations(lconvert, qm):
    """The translations a .qm file holds, as {(context, source): translation}."""
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "back.ts")
        subprocess.run([lconvert, "-i", qm, "-o", ts], check=True, capture_output=True,
                       timeout=60)
        found = {}
        for context in ElementTree.parse(ts).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                text = message.findtext("translation") or ""
                if not text:  # a plural text: its first form
                    text = message.findtext("translation/numerusform") or ""
                if text:
                    found[(name, message.findtext("source"))] = text
        return found


def captions(lconvert, glimbo, language):
    """What the test expects each checked caption to read in the language."""
    if language == "en":
        return {key: key[1] for key in (MAIN_TITLE, HELP_TITLE, WARNING_TITLE)}
    qm = os.path.join(os.path.dirname(os.path.abspath(glimbo)), "translations",
                      "glimbo_%s.qm" % language)
    if not os.path.isfile(qm):
        raise StepFailed("%s is not there: the build made no %s translation" % (qm, language))
    held = translations(lconvert, qm)
    expected = {key: held.get(key, key[1]) for key in (MAIN_TITLE, HELP_TITLE, WARNING_TITLE)}
    # The game's name may stay as it is; Help and Warning are words of every language.
    for key in (HELP_TITLE, WARNING_TITLE):
        if key not in held:
            raise StepFailed("%s has no translation of \"%s\" (%s)" % (qm, key[1], key[0]))
    return expected


def title_regex(text):
    return "^%s$" % re.escape(text)


def box(win):
    return (win["x"], win["y"], win["w"], win["h"])


def wait_drawn(session, win, what):
    """Waits until the window's area shows the game's grey and stays as it is for a tenth of
    a second: the picture then shows what the player sees."""
    last = []

    def settled():
        screen = session.screen()
        x, y, w, h = box(win)
        grey = screen.count(x, y, w, h, lambda rgb: rgb == WORKSPACE, step=4)
        if grey * 16 * 10 < w * h:  # a tenth of the window at least (the board is white)
            last[:] = []
            return False
        rows = [screen.words[(y + r) * screen.row + x:(y + r) * screen.row + x + w].tobytes()
                for r in range(0, h, 8)]
        if rows == last:
            return screen
        last[:] = rows
        time.sleep(0.1)
        return False
    return session.wait_for(settled, PATIENCE, what, interval=0.05)


def panel(screen, main):
    """The pixels of the main window's panel column, beside the board, as rows of bytes."""
    x, y = main["x"] + 608, main["y"] + 8
    return [screen.words[(y + r) * screen.row + x:(y + r) * screen.row + x + 177].tobytes()
            for r in range(0, 320, 4)]


def expect_title(session, win, expected, what):
    name = session.window_name(win)
    if name != expected:
        raise StepFailed("%s reads \"%s\", expected \"%s\"" % (what, name, expected))


def run_language(session, glimbo, lconvert, language, screenshots):
    expected = captions(lconvert, glimbo, language)
    session.step("starting Xvfb")
    session.start_x()
    session.env.update(LANGUAGE=language, LANG=LANGUAGES[language], LC_ALL="",
                       LC_MESSAGES="")
    session.step("starting the game with LANGUAGE=%s LANG=%s" % (language, LANGUAGES[language]))
    session.spawn([os.path.abspath(glimbo)], "glimbo", cwd=session.tmp)

    main_title = expected[MAIN_TITLE]
    splash = session.wait_window(title_regex(main_title), "the splash, named \"%s\"" % main_title,
                                 size=SPLASH_SIZE)
    session.step("closing the splash")
    session.click(*at(splash, SPLASH_CLOSE))
    main = session.wait_window(title_regex(main_title), "the main window, named \"%s\""
                               % main_title, size=MAIN_SIZE)
    session.wait_window_gone(splash, "the splash to go away")
    expect_title(session, main, main_title, "the main window's caption")
    wait_player_at(session, main, 1, "the empty board the game starts with")
    drawn = wait_drawn(session, main, "the main window drawn")
    drawn.save_png(os.path.join(screenshots, "%s-main.png" % language), box(main))
    game_panel = panel(drawn, main)

    session.step("opening Help")
    session.click(*at(main, HELP))
    help_title = expected[HELP_TITLE]
    help_window = session.wait_window(title_regex(help_title),
                                      "the Help window, named \"%s\"" % help_title)
    wait_drawn(session, help_window, "the Help window drawn").save_png(
        os.path.join(screenshots, "%s-help.png" % language), box(help_window))
    session.step("closing Help")
    session.click(*at(help_window, HELP_CLOSE))
    session.wait_window_gone(help_window, "the Help window to close")

    session.step("going into the editor")
    session.press(*at(main, EDIT_MODE))
    warning_title = expected[WARNING_TITLE]
    warning = session.wait_window(title_regex(warning_title),
                                  "the editor's warning, named \"%s\"" % warning_title)
    close_warning(session, warning)
    # The editor's panel takes the status panel's place.
    session.wait_for(lambda: panel(session.screen(), main) != game_panel, PATIENCE,
                     "the editor's panel in place of the status panel")
    wait_drawn(session, main, "the editor drawn").save_png(
        os.path.join(screenshots, "%s-editor.png" % language), box(main))
    session.check_alive()


class Run(threading.Thread):
    """One language's run, in a session (an X server and a game) of its own."""

    def __init__(self, args, language):
        super().__init__(name=language)
        self.args = args
        self.language = language
        self.session = Session("languages-" + language, args.artifacts)
        started = self.session.started
        # The four runs share the output: each line says whose it is.
        self.session.step = lambda text: self._step(text, started)
        self.failure = None

    def _step(self, text, started):
        self.session.current = text
        print("[%5.1f s] %s: %s" % (time.monotonic() - started, self.language, text), flush=True)

    def run(self):
        try:
            run_language(self.session, self.args.glimbo, self.args.lconvert, self.language,
                         self.args.screenshots)
        except StepFailed as failure:
            shot = self.session.screenshot("failure")
            self.failure = "%s: FAILED at step: %s\n%s\nscreenshot: %s\n%s" % (
                self.language, self.session.current, failure, shot or "(none)",
                self.session.logs())
        except Exception as error:  # noqa: BLE001 - told with the language, not lost in a thread
            self.failure = "%s: %s: %s" % (self.language, type(error).__name__, error)
        finally:
            self.session.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glimbo", required=True, help="the built game executable")
    parser.add_argument("--lconvert", required=True, help="Qt's lconvert, to read a .qm")
    parser.add_argument("--screenshots", required=True, help="where the pictures go")
    parser.add_argument("--artifacts", default=".", help="where a failure's screenshot goes")
    args = parser.parse_args()
    os.makedirs(args.screenshots, exist_ok=True)
    started = time.monotonic()
    runs = [Run(args, language) for language in LANGUAGES]
    for run in runs:
        run.start()
    for run in runs:
        run.join()
    failures = [run.failure for run in runs if run.failure]
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        return 1
    print("languages: passed in %.1f s; pictures in %s" % (time.monotonic() - started,
                                                            args.screenshots))
    return 0


if __name__ == "__main__":
    sys.exit(main())
