#!/usr/bin/env python3
"""The Debian package as a player meets it: installed for the whole system, where the player
may write nothing of the game's.

The package is unpacked into a throwaway root (dpkg-deb -x), its program folder made read-only,
and the game started from there as an unprivileged user (uid 65534) with a home of its own:
the tests run as root, for whom no folder is unwritable. The player closes the splash, plays the
first level of the shipped pack to its door (the pickup on the way loads the sound module from
the package's module folder), installs a pack through the real Install Game Pack dialog, saves
a level from the editor, closes the game, starts it again and plays the installed pack from the
New Game menu to "You won!!!". The pack and the level must land in the player's own folder, and
nothing in the program folder may change.

The window manager places the main window itself, away from the middle of the screen, as some
do whatever the program asks: the Install Game Pack dialog, both times it opens, and the "You
won!!!" strip must stand in the middle of the main window's frame, and the splash and the strip
must be out of the task bar.

    deb_e2e.py --deb-folder FOLDER_WITH_THE_PACKAGE --levels tools/levels/make-pack.py
               --artifacts FOLDER_FOR_SCREENSHOTS
"""

import argparse
import glob
import os
import runpy
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import PATIENCE, StepFailed, run  # noqa: E402
from glimboui import (CELLS, COLUMNS, DOOR, INSTALL, MAIN_TITLE, MENU_AT,  # noqa: E402
                      MESSAGE_SIZE, NEW_GAME, PLAYER, SAVE, SPLASH_SIZE, at, close_splash,
                      close_warning, enter_edit_mode, expect_centred_over,
                      expect_out_of_the_task_bar, frame_centre, install_pack, level_bytes,
                      player_cell_of, start_level, wait_player_at)

NOBODY = 65534
SHIPPED = "Glimbo Trail"
PACK = "Forest"
START = 40  # row 2, column 3; the door is in the top row's last cell
DOOR_CELL = 18
# Where the window manager puts the main window's frame, whatever the game asks.
PLACED_AT = (40, 30)
PROGRAM = "usr/share/games/glimbo"
MODULE = "usr/lib/games/glimbo/glimbo_sound.so"


def unpack(deb, root):
    done = subprocess.run(["dpkg-deb", "-x", deb, root], capture_output=True, text=True,
                          timeout=60)
    if done.returncode != 0:
        raise StepFailed("dpkg-deb -x failed: %s" % done.stderr)


def make_read_only(folder):
    for path, dirs, files in os.walk(folder):
        for name in files:
            os.chmod(os.path.join(path, name), 0o444)
        os.chmod(path, 0o555)


def listing(folder):
    found = []
    for path, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(dirs + files):
            full = os.path.join(path, name)
            found.append((os.path.relpath(full, folder), os.stat(full).st_mode,
                          os.path.getsize(full)))
    return found


def give_to_nobody(path):
    for where, dirs, files in os.walk(path):
        for name in [where] + [os.path.join(where, n) for n in dirs + files]:
            os.lchown(name, NOBODY, NOBODY)


def start_game(session, game):
    # setpriv drops every privilege before the game starts; the parent-death signal is set
    # again after that, since the change of user clears it.
    proc = session.spawn(["setpriv", "--reuid", str(NOBODY), "--regid", str(NOBODY),
                          "--clear-groups", "--pdeathsig", "TERM", "--", game],
                         "glimbo-as-nobody", cwd="/")
    splash = session.wait_window(MAIN_TITLE, "the splash window", size=SPLASH_SIZE)
    expect_out_of_the_task_bar(session, splash, "the splash")
    main = close_splash(session)
    session.wait_focus(main, "the main window")
    middle = frame_centre(session, main)
    if abs(middle[0] - 640) < 100 and abs(middle[1] - 512) < 100:
        raise StepFailed("the window manager left the main window in the middle of the screen "
                         "(%d, %d), where nothing tells a window centred over it from one "
                         "centred on the screen" % middle)
    return proc, main


def close_game(session, proc, main):
    session.step("closing the game with Alt+F4")
    session.wait_focus(main, "the main window")
    session.key("alt+F4")
    session.wait_ended(proc, "the game to end after Alt+F4")
    session.wait_for(lambda: not session.windows(MAIN_TITLE), PATIENCE, "the main window to go")


def walk_first_level(session, main, check, program):
    with open(os.path.join(program, SHIPPED, "Level1.lev"), "rb") as f:
        level = f.read()
    start = player_cell_of(level)
    codes = [int(code) for code in level.split(b"\r\n")[:CELLS]]
    walk = check["cheapest_walk"](codes, start - 1)
    wait_player_at(session, main, start, "level 1 of the shipped pack loaded")
    session.step("walking level 1 to its door: %d steps" % (len(walk) - 1))
    keys = {1: "Right", -1: "Left", COLUMNS: "Down", -COLUMNS: "Up"}
    for before, here in zip(walk, walk[1:]):
        session.tap(keys[here - before], pause=0.05)
        if codes[here] != DOOR:
            wait_player_at(session, main, here + 1, "a step of level 1")
    with open(os.path.join(program, SHIPPED, "Level2.lev"), "rb") as f:
        wait_player_at(session, main, player_cell_of(f.read()), "level 2 after the door")


def unpack_program(session, deb):
    """The package unpacked and its program folder made read-only; returns the root, the
    program folder and what that holds."""
    root = os.path.join(session.tmp, "root")
    session.step("unpacking %s into %s" % (os.path.basename(deb), root))
    unpack(deb, root)
    program = os.path.join(root, PROGRAM)
    make_read_only(program)
    # The session's folder is root's alone; the unprivileged player must reach the game in it.
    os.chmod(session.tmp, 0o755)
    return root, program, listing(program)


def pack_to_install(session):
    """The pack to install, where the player may read it; returns its folder."""
    source = os.path.join(session.tmp, "download", PACK)
    os.makedirs(source)
    with open(os.path.join(source, PACK + ".pak"), "wb") as f:
        f.write(b"Clearing\r\n")
    with open(os.path.join(source, "Level1.lev"), "wb") as f:
        f.write(level_bytes({START: PLAYER, DOOR_CELL: DOOR}))
    for path in (os.path.dirname(source), source):
        os.chmod(path, 0o755)
    return source


def start_display_for_nobody(session):
    session.step("starting Xvfb and openbox, which places the main window itself")
    session.start_x()
    config = os.path.join(session.env["XDG_CONFIG_HOME"], "openbox")
    os.makedirs(config)
    with open("/etc/xdg/openbox/rc.xml") as f:
        rc = f.read()
    rule = ('<application class="glimbo" type="normal"><position force="yes"><x>%d</x>'
            '<y>%d</y></position></application>' % PLACED_AT)
    with open(os.path.join(config, "rc.xml"), "w") as f:
        f.write(rc.replace("<applications>", "<applications>" + rule, 1))
    session.start_window_manager()
    give_to_nobody(session.env["HOME"])
    give_to_nobody(session.env["XDG_RUNTIME_DIR"])


def play_shipped_level(session, main, check, root, program, proc):
    with open(os.path.join(program, SHIPPED + ".pak"), "rb") as f:
        levels = len([line for line in f.read().split(b"\r\n") if line])
    start_level(session, main, levels, 0)
    walk_first_level(session, main, check, program)
    with open("/proc/%d/maps" % proc.pid) as f:
        if os.path.join(root, MODULE) not in f.read():
            raise StepFailed("the pickup on the way played no clip through %s" % MODULE)


def install_into_players_folder(session, main, source, mine, screenshots):
    install_pack(session, main, os.path.join(source, PACK + ".pak"),
                 screenshot="install-message" if screenshots else None,
                 opened=lambda dialog: expect_centred_over(session, dialog, main,
                                                           "the Install Game Pack dialog"))
    installed = [os.path.join(mine, PACK + ".pak"), os.path.join(mine, PACK, "Level1.lev")]
    missing = [p for p in installed if not os.path.isfile(p)]
    if missing:
        raise StepFailed("the installed pack is not in the player's folder: %s" % missing)
    # The second dialog of a run once opened at the screen's top-left corner.
    session.step("opening Install Game Pack a second time, then Escape")
    session.press(*at(main, INSTALL), hold=0.12)
    dialog = session.wait_window("^Install Game Pack$", "the second Install Game Pack dialog")
    session.wait_focus(dialog, "the second Install Game Pack dialog")
    expect_centred_over(session, dialog, main, "the second Install Game Pack dialog")
    session.key("Escape")
    session.wait_window_gone(dialog, "the second dialog to close on Escape")


def save_level_from_editor(session, main, mine):
    session.step("saving a level from the editor")
    close_warning(session, enter_edit_mode(session, main, 0.12))
    session.press(*at(main, SAVE), hold=0.12)
    save = session.wait_window("^Save Level$", "the Save Level dialog")
    session.wait_focus(save, "the Save Level dialog")
    session.type_text("mine")
    session.key("Return")
    session.wait_window_gone(save, "the Save Level dialog to close")
    saved = os.path.join(mine, "mine.lev")
    session.wait_for(lambda: os.path.isfile(saved), PATIENCE,
                     "the level saved where the dialog started: %s" % saved)
    if session.windows("^Save Level$"):
        raise StepFailed("the save told of a failure")


def play_installed_pack(session, main, screenshots):
    session.step("marking the second pack in the Game Pack submenu with the keys")
    # Off the button's centre, where start_level() clicks next: xdotool's --sync waits for a
    # pointer move, and a pointer already there never moves.
    x, y = at(main, NEW_GAME)
    session.press(x - 20, y - 6, hold=0.12)
    menu = session.wait_window(".*", "the New Game pop-up", at=at(main, MENU_AT))
    # Down marks "Game Pack", Right opens its submenu at the first pack, Down goes on to the
    # second one, and Return marks that.
    session.key("Down")
    session.key("Right")
    known = {main["id"], menu["id"]}
    session.wait_for(lambda: [w for w in session.windows(".*") if w["id"] not in known
                              and w["w"] < menu["w"] and w["h"] < menu["h"]],
                     PATIENCE, "the Game Pack submenu beside the pop-up")
    if screenshots:
        session.screenshot("game-pack-submenu")
    session.key("Down")
    session.key("Return")
    session.wait_window_gone(menu, "the pop-up to close")
    start_level(session, main, 1, 0)
    wait_player_at(session, main, START, "level 1 of the pack installed in the player's folder")
    session.step("walking to the door of the pack's only level")
    for key in ["Up"] * 2 + ["Right"] * (DOOR_CELL - (START - 2 * COLUMNS)):
        session.tap(key, pause=0.05)
    strip = session.wait_window("^You won!!!$", "\"You won!!!\" after the last door")
    framed = session.wait_window(".*", "the strip on the screen", size=MESSAGE_SIZE)
    expect_centred_over(session, framed, main, "the \"You won!!!\" strip")
    expect_out_of_the_task_bar(session, strip, "the \"You won!!!\" strip")
    if screenshots:
        session.screenshot("you-won")


def play(session, args, check):
    root, program, before = unpack_program(session, args.deb)
    source = pack_to_install(session)
    start_display_for_nobody(session)
    mine = os.path.join(session.env["XDG_DATA_HOME"], "glimbo")

    session.step("starting the packaged game as uid %d" % NOBODY)
    game = os.path.join(root, "usr/games/glimbo")
    proc, main = start_game(session, game)
    play_shipped_level(session, main, check, root, program, proc)
    install_into_players_folder(session, main, source, mine, args.screenshots)
    save_level_from_editor(session, main, mine)
    close_game(session, proc, main)

    session.step("starting the game again: the menu lists the player's pack after the shipped one")
    proc, main = start_game(session, game)
    play_installed_pack(session, main, args.screenshots)
    close_game(session, proc, main)

    if listing(program) != before:
        raise StepFailed("the program folder changed")
    session.check_alive()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--deb-folder", required=True, help="the folder the package is in")
    parser.add_argument("--levels", required=True, help="tools/levels/make-pack.py")
    parser.add_argument("--artifacts", default=".", help="where a failure's screenshot goes")
    parser.add_argument("--screenshots", action="store_true",
                        help="keep screenshots of the message and the submenu there too")
    args = parser.parse_args()
    if os.geteuid() != 0:
        print("deb_e2e: needs root to hand the game to uid %d" % NOBODY)
        return 77
    found = glob.glob(os.path.join(args.deb_folder, "glimbo_*.deb"))
    if len(found) != 1:
        print("deb_e2e: %d packages in %s" % (len(found), args.deb_folder), file=sys.stderr)
        return 1
    args.deb = found[0]
    check = runpy.run_path(args.levels)
    return run("deb", args.artifacts, lambda session: play(session, args, check))


if __name__ == "__main__":
    sys.exit(main())
