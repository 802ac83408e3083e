#!/usr/bin/env python3
"""Builds the Debian package from the build the tests ran, and checks it.

    check_deb.py build   --cpack CPACK --config CPackConfig.cmake --out FOLDER
    check_deb.py lintian --out FOLDER --notes docs/packaging.md

build: makes glimbo_VERSION_ARCH.deb in FOLDER with CPack and checks what a Debian user gets
from it: the game in /usr/games, its data and the shipped pack in /usr/share/games/glimbo, the
module, both manual pages, the desktop's files, copyright and changelog, no link in /usr/bin,
dependencies computed from the programs, with the fonts and without any tool the tests use,
Qt's translations recommended, and the three programs hardened as Debian hardens its own
(hardening-check: any "no" fails but the two below that no build of this code on Debian 12
can turn).

lintian: runs lintian on that package. An error fails; so does a warning, or any note about
hardening, that the notes do not list (each one left there is listed with its reason).
"""

import argparse
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# What the package must hold, by path.
EXPECTED = [
    "usr/games/glimbo",
    "usr/games/glimbo-check",
    "usr/lib/games/glimbo/glimbo_sound.so",
    "usr/share/games/glimbo/Glimbo Trail.pak",
    "usr/share/games/glimbo/Glimbo Trail/Level1.lev",
    "usr/share/games/glimbo/gamepack.txt",
    "usr/share/games/glimbo/translations/glimbo_de.qm",
    "usr/share/games/glimbo/translations/glimbo_fr.qm",
    "usr/share/games/glimbo/translations/glimbo_es.qm",
    "usr/share/man/man6/glimbo.6.gz",
    "usr/share/man/man1/glimbo-check.1.gz",
    "usr/share/applications/io.github.glimbo.Glimbo.desktop",
    "usr/share/metainfo/io.github.glimbo.Glimbo.metainfo.xml",
    "usr/share/icons/hicolor/scalable/apps/io.github.glimbo.Glimbo.svg",
    "usr/share/icons/hicolor/48x48/apps/io.github.glimbo.Glimbo.png",
    "usr/share/doc/glimbo/copyright",
    "usr/share/doc/glimbo/changelog.gz",
]
# Libraries the game cannot start without: dpkg-shlibdeps must have found them.
NEEDED = ["libqt6widgets6", "libqt6gui6", "libqt6core6", "libqt6svg6", "libqt6multimedia6",
          "libc6", "fonts-liberation"]
# The programs of the package, for hardening-check.
PROGRAMS = ["usr/games/glimbo", "usr/games/glimbo-check", "usr/lib/games/glimbo/glimbo_sound.so"]
# hardening-check's "no" that the build cannot turn, and why; a verdict is taken only as written.
# Control flow integrity needs the x86 IBT and SHSTK note in every object a program is linked
# from, and the start files of Debian 12's C library (crt1.o, crti.o) carry none, so the linker
# drops it from every program built there. Fortify is found by the checked calls (__memcpy_chk
# and the like) in a program; the compiler makes them only where it knows the size of the
# buffer, and where it knows it to be enough it calls the plain function. The game's few calls
# of memcpy, memmove and readlink are all of those two kinds, so its verdict is "no" however it
# is built; that the build fortifies is checked on its compile commands instead.
FORTIFY_UNSEEN = "no, only unprotected functions found!"
ACCEPTED = {"Control flow integrity": "no, not found!", "Fortify Source functions": FORTIFY_UNSEEN}
# What the tests need and a player does not.
TEST_TOOLS = ["xvfb", "xdotool", "x11-utils", "openbox", "python3", "pulseaudio",
              "pulseaudio-utils", "desktop-file-utils", "appstream", "clang", "lintian",
              "libxcb1-dev", "qt6-base-dev"]


def fail(text):
    print("FAILED: " + text, file=sys.stderr)
    return 1


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=300, **kw)


def the_package(out):
    found = glob.glob(os.path.join(out, "glimbo_*.deb"))
    if len(found) != 1:
        raise SystemExit(fail("%d packages in %s: %s" % (len(found), out, found)))
    return found[0]


def build(args):
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    done = run([args.cpack, "--config", args.config, "-B", args.out])
    if done.returncode != 0:
        return fail("cpack exited with %d:\n%s%s" % (done.returncode, done.stdout, done.stderr))
    deb = the_package(args.out)
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    if not re.fullmatch(r"glimbo_\d+\.\d+\.\d+_%s\.deb" % re.escape(arch),
                        os.path.basename(deb)):
        return fail("the package is named %s, not glimbo_VERSION_%s.deb"
                    % (os.path.basename(deb), arch))

    listing = run(["dpkg-deb", "--contents", deb]).stdout
    paths = set()
    for line in listing.splitlines():
        # "-rwxr-xr-x root/root  467456 2026-12-24 13:35 ./usr/games/glimbo", names with spaces
        path = line.split(None, 5)[5]
        paths.add(path.split(" -> ")[0].lstrip("./").rstrip("/"))
        if not line.split()[1] == "root/root":
            return fail("%s is not owned by root: %s" % (path, line))
    problems = ["%s is missing" % p for p in EXPECTED if p not in paths]
    problems += ["%s is in the package: the links in bin/ are for installs of one's own" % p
                 for p in sorted(paths) if p.startswith("usr/bin/")]

    control = {}
    for field in ("Package", "Version", "Section", "Depends", "Recommends"):
        control[field] = run(["dpkg-deb", "--field", deb, field]).stdout.strip()
    depends = [d.strip().split()[0] for d in control["Depends"].split(",") if d.strip()]
    if control["Package"] != "glimbo" or control["Section"] != "games":
        problems.append("the package is %s in section %s" % (control["Package"],
                                                             control["Section"]))
    problems += ["it does not depend on %s" % d for d in NEEDED if d not in depends]
    problems += ["it depends on %s, a tool of the tests" % d for d in depends if d in TEST_TOOLS]
    # Qt's own dialogs speak the player's language only with Qt's translations.
    recommends = [d.strip().split()[0] for d in control["Recommends"].split(",") if d.strip()]
    if "qt6-translations-l10n" not in recommends:
        problems.append("it does not recommend qt6-translations-l10n")
    if problems:
        return fail("the package %s is wrong:\n  %s" % (deb, "\n  ".join(problems)))
    print("%s: %d paths, Depends: %s" % (deb, len(paths), control["Depends"]))
    return hardening(deb, args.compile_commands)


def fortified_build(compile_commands):
    """The compile commands that lack the stack protector or fortify, or the reason they
    cannot be read."""
    try:
        with open(compile_commands) as f:
            commands = json.load(f)
    except (OSError, ValueError) as error:
        return ["the build's compile commands can't be read: %s" % error]
    if not commands:
        return ["the build has no compile commands"]
    return [c["file"] for c in commands
            if not re.search(r"-D_FORTIFY_SOURCE=[23]\b", c["command"])
            or "-fstack-protector-strong" not in c["command"]]


def hardening(deb, compile_commands):
    """hardening-check on the package's programs, as Debian checks its own."""
    if shutil.which("hardening-check") is None:
        return fail("hardening-check is not installed (scripts/install-deps --tests installs "
                    "devscripts)")
    problems = []
    with tempfile.TemporaryDirectory(prefix="glimbo-hardening-") as root:
        done = run(["dpkg-deb", "-x", deb, root])
        if done.returncode != 0:
            return fail("dpkg-deb -x failed: %s" % done.stderr)
        for program in PROGRAMS:
            report = run(["hardening-check", os.path.join(root, program)]).stdout
            print(report.replace(root + "/", ""), end="")
            for name, verdict in re.findall(r"^ (\S[^:]*): (.*)$", report, re.M):
                if not verdict.startswith("no") or verdict.endswith("(ignored)"):
                    continue
                if ACCEPTED.get(name) != verdict:
                    problems.append("%s: %s: %s" % (program, name, verdict))
                elif verdict == FORTIFY_UNSEEN:
                    unfortified = fortified_build(compile_commands)
                    if unfortified:
                        problems.append("%s: %s: %s, and the build does not fortify: %s"
                                        % (program, name, verdict, ", ".join(unfortified[:5])))
    if problems:
        return fail("the package's programs are not hardened:\n  %s" % "\n  ".join(problems))
    print("hardening-check: every verdict yes, but those no build on Debian 12 can turn")
    return 0


def lintian(args):
    deb = the_package(args.out)
    done = run(["lintian", "--allow-root", "--fail-on", "none", "--display-info", deb])
    print(done.stdout, end="")
    if done.returncode != 0:
        return fail("lintian did not run (%d): %s" % (done.returncode, done.stderr))
    tags = re.findall(r"^([EWI]): glimbo[^:]*: (\S+)", done.stdout, re.M)
    errors = sorted({tag for kind, tag in tags if kind == "E"})
    with open(args.notes) as f:
        notes = f.read()
    unlisted = sorted({tag for kind, tag in tags
                       if (kind == "W" or tag.startswith("hardening-"))
                       and "`%s`" % tag not in notes})
    if errors:
        return fail("lintian reports errors: %s" % ", ".join(errors))
    if unlisted:
        return fail("lintian warns of %s, which %s does not list with its reason"
                    % (", ".join(unlisted), args.notes))
    print("lintian: no error; %d warnings, each listed in %s"
          % (sum(1 for kind, _tag in tags if kind == "W"), args.notes))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mode", choices=("build", "lintian"))
    parser.add_argument("--cpack")
    parser.add_argument("--config")
    parser.add_argument("--out", required=True, help="where the package is made")
    parser.add_argument("--notes", help="the page that lists lintian's warnings")
    parser.add_argument("--compile-commands", help="the build's compile_commands.json")
    args = parser.parse_args()
    return build(args) if args.mode == "build" else lintian(args)


if __name__ == "__main__":
    sys.exit(main())
