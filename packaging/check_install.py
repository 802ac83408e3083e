#!/usr/bin/env python3
"""Installs the build into a prefix of its own and checks what a desktop and a player get.

The layout: the game and the pack checker in games/, the relative links to them in bin/, the
program folder with the shipped pack and the pack maker's guide, the sound module, both manual
pages (compressed), the copyright and changelog, the desktop entry, the metainfo and the icons
(PNGs of the right sizes that show the picture). A second install staged with DESTDIR must land
wholly under it. The installed checker is run through its link on the installed pack, without
a display. Then the installed game is started through the link in its own X server and a level
of the shipped pack is started from the New Game pop-up: that only works when the game found
its program folder, away from its executable, through the link.
"""

import argparse
import gzip
import os
import struct
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "e2e"))
from xsession import StepFailed, run  # noqa: E402
from glimboui import close_splash, player_cell_of, start_level, wait_player_at  # noqa: E402

SHIPPED_PACK = "Glimbo Trail"


def read_png(path):
    """Width, height and the alpha of every pixel (row by row) of an 8-bit RGB(A) PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise StepFailed("%s is not a PNG file" % path)
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _comp, _filter, interlace = header
    channels = {6: 4, 2: 3}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise StepFailed("%s: a PNG kind this check does not read (depth %d, colour type %d)"
                         % (path, depth, colour))
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    alpha = [row[x * channels + 3] if channels == 4 else 255
             for row in rows for x in range(width)]
    return width, height, alpha


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def check_link(problems, link, wanted, target):
    if not os.path.islink(link):
        problems.append("%s is not a symbolic link" % link)
    elif os.readlink(link) != wanted:
        problems.append("%s points to %s, not to %s" % (link, os.readlink(link), wanted))
    elif os.path.realpath(link) != os.path.realpath(target):
        problems.append("%s does not lead to %s" % (link, target))


def check_layout(prefix, args):
    problems = []
    program = os.path.join(prefix, args.data_dir)
    games = os.path.join(prefix, args.game_dir)
    bin_dir = os.path.join(prefix, args.bin_dir)
    from_bin = os.path.relpath(games, bin_dir)

    for name in ("glimbo", "glimbo-check"):
        executable = os.path.join(games, name)
        if not (os.path.isfile(executable) and os.access(executable, os.X_OK)):
            problems.append("%s is not an executable file" % executable)
        check_link(problems, os.path.join(bin_dir, name), os.path.join(from_bin, name),
                   executable)

    # The sound output, loaded from its own folder at the first clip.
    module = os.path.join(prefix, args.module_dir, "glimbo_sound.so")
    if not os.path.isfile(module):
        problems.append("the sound module %s is missing" % module)

    # The shipped pack, file for file as it is in the sources, and nothing else of the game's
    # beside it: the program folder holds data only.
    pack_source = os.path.join(args.source, "resources", "pack")
    for folder, _dirs, files in os.walk(pack_source):
        for name in files:
            source = os.path.join(folder, name)
            installed = os.path.join(program, os.path.relpath(source, pack_source))
            if not os.path.isfile(installed):
                problems.append("the pack file %s is missing" % installed)
            elif not same_bytes(source, installed):
                problems.append("%s differs from %s" % (installed, source))
    for name in ("glimbo", "glimbo-check", "glimbo_sound.so"):
        if os.path.lexists(os.path.join(program, name)):
            problems.append("%s is in the program folder %s" % (name, program))

    guide = os.path.join(args.source, "resources", "gamepack.txt")
    installed = os.path.join(program, "gamepack.txt")
    if not os.path.isfile(installed) or not same_bytes(guide, installed):
        problems.append("the pack maker's guide is not installed as %s" % installed)

    # The manual pages, gzipped as Debian keeps them.
    man = os.path.join(prefix, args.man_dir)
    for page, head in (("man6/glimbo.6.gz", b".TH GLIMBO 6 "),
                       ("man1/glimbo-check.1.gz", b".TH GLIMBO-CHECK 1 ")):
        path = os.path.join(man, page)
        if not os.path.isfile(path):
            problems.append("the manual page %s is missing" % path)
            continue
        with gzip.open(path) as f:
            if not f.read().startswith(head):
                problems.append("%s is not the manual page it is named after" % path)

    doc = os.path.join(prefix, args.doc_dir)
    copyright_file = os.path.join(doc, "copyright")
    if not os.path.isfile(copyright_file) or not same_bytes(
            copyright_file, os.path.join(args.source, "packaging", "copyright")):
        problems.append("the copyright file is not installed as %s" % copyright_file)
    changelog = os.path.join(doc, "changelog.gz")
    if not os.path.isfile(changelog):
        problems.append("the changelog %s is missing" % changelog)
    else:
        with gzip.open(changelog) as f:
            if not f.read().startswith(b"glimbo ("):
                problems.append("%s is not the game's changelog" % changelog)

    share = os.path.join(prefix, "share")
    for installed, source in (
            (os.path.join(share, "applications", args.app_id + ".desktop"),
             os.path.join(args.source, "packaging", args.app_id + ".desktop")),
            (os.path.join(share, "metainfo", args.app_id + ".metainfo.xml"),
             os.path.join(args.source, "packaging", args.app_id + ".metainfo.xml")),
            (os.path.join(share, "icons", "hicolor", "scalable", "apps", args.app_id + ".svg"),
             os.path.join(args.source, "resources", "pictures", "glimbo.svg"))):
        if not os.path.isfile(installed):
            problems.append("%s is missing" % installed)
        elif not same_bytes(installed, source):
            problems.append("%s differs from %s" % (installed, source))

    for size in args.icon_sizes:
        png = os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps",
                           args.app_id + ".png")
        if not os.path.isfile(png):
            problems.append("%s is missing" % png)
            continue
        width, height, alpha = read_png(png)
        if (width, height) != (size, size):
            problems.append("%s is %dx%d, not %dx%d" % (png, width, height, size, size))
            continue
        # The player's figure facing right fills about half the square: its back is solid,
        # its mouth right of the centre open, and the corners stay clear.
        covered = sum(1 for a in alpha if a >= 128) / len(alpha)
        corner = alpha[0]
        back = alpha[(size // 2) * size + size // 4]
        mouth = alpha[(size // 2) * size + size * 4 // 5]
        if not (0.4 <= covered <= 0.6 and corner == 0 and back == 255 and mouth == 0):
            problems.append("%s does not show the figure facing right: %.0f %% covered, alpha "
                            "%d in the corner, %d at its back, %d in its mouth"
                            % (png, 100 * covered, corner, back, mouth))
    return problems


def install(args, prefix, destdir=None):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir:
        env["DESTDIR"] = destdir
    done = subprocess.run([args.cmake, "--install", args.build, "--prefix", prefix],
                          env=env, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise StepFailed("cmake --install failed (%d):\n%s%s"
                         % (done.returncode, done.stdout, done.stderr))


def check(session, args):
    prefix = os.path.join(session.tmp, "prefix")
    session.step("installing into %s" % prefix)
    install(args, prefix)
    manifest = os.path.join(args.build, "install_manifest.txt")
    with open(manifest) as f:
        listed = f.read().split("\n")
    session.step("checking the installed layout")
    problems = check_layout(prefix, args)
    # An uninstall by the manifest (xargs rm < install_manifest.txt) takes the links too.
    for name in ("glimbo", "glimbo-check"):
        if os.path.join(prefix, args.bin_dir, name) not in listed:
            problems.append("the link %s/%s is not listed in %s" % (args.bin_dir, name, manifest))
    if problems:
        raise StepFailed("the installed layout is wrong:\n  " + "\n  ".join(problems))

    # The checker runs through its link without a display, on the pack installed with it.
    session.step("checking the installed pack with bin/glimbo-check")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    installed_pack = os.path.join(prefix, args.data_dir, SHIPPED_PACK + ".pak")
    done = subprocess.run([os.path.join(prefix, args.bin_dir, "glimbo-check"), installed_pack],
                          env=env, capture_output=True, text=True, timeout=60)
    if done.returncode != 0 or not done.stdout.startswith(SHIPPED_PACK + ".pak: a pack as "
                                                          "installed"):
        raise StepFailed("bin/glimbo-check on the installed pack exited with %d:\n%s%s"
                         % (done.returncode, done.stdout, done.stderr))

    session.step("installing again, staged with DESTDIR")
    stage = os.path.join(session.tmp, "stage")
    staged_prefix = os.path.join(session.tmp, "usr")
    install(args, staged_prefix, destdir=stage)
    if os.path.lexists(staged_prefix):
        raise StepFailed("an install staged in DESTDIR wrote to the prefix itself: %s"
                         % sorted(os.listdir(staged_prefix)))
    problems = check_layout(stage + staged_prefix, args)
    if problems:
        raise StepFailed("the staged layout is wrong:\n  " + "\n  ".join(problems))

    session.step("starting the installed game through %s/glimbo" % args.bin_dir)
    session.start_x()
    session.spawn([os.path.join(prefix, args.bin_dir, "glimbo")], "installed-glimbo",
                  cwd=session.tmp)
    main = close_splash(session)

    pack_folder = os.path.join(prefix, args.data_dir)
    with open(os.path.join(pack_folder, SHIPPED_PACK + ".pak"), "rb") as f:
        levels = len([line for line in f.read().split(b"\r\n") if line])
    with open(os.path.join(pack_folder, SHIPPED_PACK, "Level1.lev"), "rb") as f:
        first_player_cell = player_cell_of(f.read())
    start_level(session, main, levels, 0)
    session.step("looking for the figure where level 1 of %s puts it" % SHIPPED_PACK)
    wait_player_at(session, main, first_player_cell, "level 1 of the shipped pack loaded")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True, help="the build folder to install")
    parser.add_argument("--source", required=True, help="the source folder")
    parser.add_argument("--app-id", required=True)
    # The install's folders, relative to the prefix.
    for name in ("game", "data", "module", "bin", "man", "doc"):
        parser.add_argument("--%s-dir" % name, required=True)
    parser.add_argument("--icon-sizes", type=int, nargs="+", required=True)
    parser.add_argument("--artifacts", default=".", help="where a failure's screenshot goes")
    args = parser.parse_args()
    return run("install", args.artifacts, lambda session: check(session, args))


if __name__ == "__main__":
    sys.exit(main())
