#!/usr/bin/env python3
"""The install for one user, and its removal, as a player without privileges meets them.

The player (uid 65534 when the test runs as root, else whoever runs it) has a ~/.local of their
own with a program and a desktop entry that are not the game's. They install the game with
scripts/user-install (make install-user), the package is made from the same build (make deb's
CPack step, which rewrites build/install_manifest.txt with /usr/games/glimbo and the rest of the
package's paths), and they remove the game (make uninstall-user): ~/.local must be as it was
before, file for file, and the package's paths under /usr as they were.

Then what a removal must keep: the packs a player installed into the program folder, and the
guide they edited, stay, with the folders that hold them; everything else goes. And what it
must never do: a manifest that names a path outside the prefix is refused whole, and a folder
of the prefix that became a link to another place is not followed.

    check_user_install.py --script scripts/user-install --build BUILD --cpack CPACK
"""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

NOBODY = 65534
MANIFEST = "lib/games/glimbo/install-manifest.txt"
# What the old README's removal line read; CPack lists the package's paths there.
CMAKE_MANIFEST = "install_manifest.txt"


class Failed(Exception):
    pass


def snapshot(top):
    """Every path below top with its kind, mode and content (or link target)."""
    found = {}
    for root, dirs, files in os.walk(top):
        for name in dirs + files:
            path = os.path.join(root, name)
            st = os.lstat(path)
            if os.path.islink(path):
                what = "link " + os.readlink(path)
            elif os.path.isdir(path):
                what = "dir"
            else:
                with open(path, "rb") as f:
                    what = "file " + hashlib.sha256(f.read()).hexdigest()
            found[os.path.relpath(path, top)] = (what, st.st_mode & 0o7777)
    return found


def usr_state(paths):
    """The package's paths under /usr as the system has them now: what is there, and when it
    last changed."""
    state = {}
    for path in paths:
        try:
            st = os.lstat(path)
            state[path] = (st.st_mode, st.st_size, st.st_mtime_ns)
        except FileNotFoundError:
            state[path] = None
    return state


def differences(before, after):
    lines = ["gone: %s" % p for p in sorted(set(before) - set(after))]
    lines += ["new: %s" % p for p in sorted(set(after) - set(before))]
    lines += ["changed: %s" % p for p in sorted(set(before) & set(after))
              if before[p] != after[p]]
    return lines


class Player:
    """Runs the script as the player: uid 65534 with its own home when we are root."""

    def __init__(self, script, tmp):
        # A copy the player can read: the source tree may lie in a home of its own (root's,
        # 0700, in a fresh system's checkout).
        self.script = os.path.join(tmp, "user-install")
        shutil.copy(script, self.script)
        os.chmod(self.script, 0o755)
        self.home = os.path.join(tmp, "home")
        os.makedirs(self.home)
        self.drop = os.geteuid() == 0
        if self.drop:
            os.chown(self.home, NOBODY, NOBODY)

    def run(self, *args, expect_ok=True):
        command = ["bash", self.script] + list(args)
        if self.drop:
            command = ["setpriv", "--reuid", str(NOBODY), "--regid", str(NOBODY),
                       "--clear-groups", "--"] + command
        env = dict(os.environ, HOME=self.home)
        done = subprocess.run(command, env=env, cwd=self.home, capture_output=True, text=True,
                              timeout=120)
        if expect_ok and done.returncode != 0:
            raise Failed("%s exited with %d:\n%s%s" % (" ".join(args), done.returncode,
                                                        done.stdout, done.stderr))
        return done

    def write(self, relative, data):
        """A file of the player's own, below their home."""
        path = os.path.join(self.home, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        if self.drop:
            for root, dirs, files in os.walk(self.home):
                for name in [root] + [os.path.join(root, n) for n in dirs + files]:
                    os.lchown(name, NOBODY, NOBODY)
        return path


def stage(args, tmp, prefix):
    """What the build installs for the prefix, staged where the player can read it."""
    staged = os.path.join(tmp, "staged")
    done = subprocess.run(["bash", args.script, "stage", "--build", args.build, "--prefix",
                           prefix, "--to", staged], capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        raise Failed("staging failed:\n%s%s" % (done.stdout, done.stderr))
    for root, dirs, files in os.walk(tmp):
        os.chmod(root, 0o755)
    return staged


def make_the_package(args, tmp):
    """make deb's packaging step, from the same build; returns the /usr paths it listed in the
    build's install_manifest.txt."""
    done = subprocess.run([args.cpack, "--config", os.path.join(args.build, "CPackConfig.cmake"),
                           "-B", os.path.join(tmp, "deb")], capture_output=True, text=True,
                          timeout=300)
    if done.returncode != 0:
        raise Failed("cpack failed:\n%s%s" % (done.stdout, done.stderr))
    with open(os.path.join(args.build, CMAKE_MANIFEST)) as f:
        listed = [line for line in f.read().splitlines() if line]
    if "/usr/games/glimbo" not in listed:
        raise Failed("the package left no /usr paths in %s (%d lines): nothing shows the "
                     "hazard it was" % (CMAKE_MANIFEST, len(listed)))
    return listed


def installed_files(staged, prefix):
    root = staged + prefix
    return sorted(os.path.relpath(os.path.join(r, n), root)
                  for r, _dirs, files in os.walk(root) for n in files)


def check(args):
    with tempfile.TemporaryDirectory(prefix="glimbo-user-install-") as tmp:
        os.chmod(tmp, 0o755)
        player = Player(args.script, tmp)
        local = os.path.join(player.home, ".local")
        player.write(".local/bin/their-tool", b"#!/bin/sh\necho mine\n")
        player.write(".local/share/applications/their.desktop", b"[Desktop Entry]\n")
        staged = stage(args, tmp, local)
        files = installed_files(staged, local)
        home_before = snapshot(player.home)

        print("installing into %s as %s" % (local, "uid %d" % NOBODY if player.drop
                                             else "this user"))
        player.run("install", "--from", staged, "--prefix", local)
        missing = [f for f in files if not os.path.isfile(os.path.join(local, f))]
        if missing:
            raise Failed("the install left out %s" % missing)
        for link in ("bin/glimbo", "bin/glimbo-check"):
            if not os.path.islink(os.path.join(local, link)):
                raise Failed("the install made no link %s" % link)

        print("making the package from the same build")
        listed = make_the_package(args, tmp)
        usr_before = usr_state(listed)

        print("removing the game")
        done = player.run("uninstall", "--prefix", local)
        problems = differences(home_before, snapshot(player.home))
        problems += ["/usr: " + p for p in differences(usr_before, usr_state(listed))]
        if problems:
            raise Failed("after install and uninstall the home is not as it was:\n  %s\n%s"
                         % ("\n  ".join(problems), done.stderr))
        print("the home is as it was; the %d paths of the package under /usr too" % len(listed))

        print("installing again, adding a pack to the program folder and editing the guide")
        player.run("install", "--from", staged, "--prefix", local)
        program = ".local/share/games/glimbo"
        pack = [player.write(program + "/Forest.pak", b"Clearing\r\n"),
                player.write(program + "/Forest/Level1.lev", b"2\r\n" * 288 + b"\r\n")]
        guide = os.path.join(player.home, program, "gamepack.txt")
        with open(guide, "ab") as f:
            f.write(b"My notes\r\n")
        done = player.run("uninstall", "--prefix", local)
        kept = sorted(snapshot(player.home))
        expected = sorted(set(home_before) | {os.path.relpath(p, player.home) for p in pack}
                          | {".local/share/games", program, program + "/Forest",
                             program + "/gamepack.txt"})
        if kept != expected:
            raise Failed("the removal kept %s,\nnot %s" % (kept, expected))
        for what in (program, "gamepack.txt: it changed"):
            if what not in done.stderr:
                raise Failed("the removal does not say it kept %s:\n%s" % (what, done.stderr))
        os.remove(guide)
        shutil.rmtree(os.path.join(player.home, ".local", "share", "games"))

        print("refusing a manifest that names paths outside the prefix")
        outside = player.write("outside/victim", b"not the game's\n")
        digest = hashlib.sha256(b"not the game's\n").hexdigest()
        for line in ("file\t%s\t../../outside/victim" % digest,
                     "file\t%s\t%s" % (digest, outside),
                     "dir\t../../outside"):
            player.run("install", "--from", staged, "--prefix", local)
            with open(os.path.join(local, MANIFEST), "a") as f:
                f.write(line + "\n")
            refused = player.run("uninstall", "--prefix", local, expect_ok=False)
            if refused.returncode == 0 or not os.path.exists(outside):
                raise Failed("a manifest line %r was taken (exit %d, the file outside %s)"
                             % (line, refused.returncode,
                                "kept" if os.path.exists(outside) else "removed"))
            if not os.path.isfile(os.path.join(local, "games", "glimbo")):
                raise Failed("a refused manifest still removed the game")
            with open(os.path.join(local, MANIFEST)) as f:
                good = [l for l in f.read().splitlines() if l != line]
            with open(os.path.join(local, MANIFEST), "w") as f:
                f.write("\n".join(good) + "\n")

        print("not following a folder that became a link out of the prefix")
        games = os.path.join(local, "games")
        elsewhere = os.path.join(player.home, "outside", "games")
        shutil.copytree(games, elsewhere, symlinks=True)
        shutil.rmtree(games)
        os.symlink(elsewhere, games)
        if player.drop:
            for root, dirs, names in os.walk(os.path.join(player.home, "outside")):
                for name in [root] + [os.path.join(root, n) for n in dirs + names]:
                    os.lchown(name, NOBODY, NOBODY)
            os.lchown(games, NOBODY, NOBODY)
        player.run("uninstall", "--prefix", local)
        if not os.path.isfile(os.path.join(elsewhere, "glimbo")):
            raise Failed("the removal followed ~/.local/games, a link to %s, and removed the "
                         "game there" % elsewhere)
        print("user install: passed")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--script", required=True, help="scripts/user-install")
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--cpack", required=True, help="cpack")
    args = parser.parse_args()
    try:
        check(args)
    except Failed as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
