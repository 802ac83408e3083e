"""A copy of the working tree and its build, where the mutants are written and built."""

import hashlib
import json
import shlex
import shutil
import subprocess
import os
import time
from pathlib import Path


class Workspace:
    def __init__(self, root, out):
        self.root = root
        self.out = out
        self.src = out / "src"
        self.build = out / "build"

    def sync(self):
        """Brings the copy to the working tree's files, copying only what differs so the build
        stays incremental."""
        listed = subprocess.run(["git", "-C", str(self.root), "ls-files", "-z", "--cached",
                                 "--others", "--exclude-standard"],
                                check=True, capture_output=True).stdout.decode().split("\0")
        wanted = set()
        copied = 0
        # An --out inside the tree that git does not ignore must not be copied into itself.
        try:
            inside = self.out.relative_to(self.root).as_posix() + "/"
        except ValueError:
            inside = None
        for rel in filter(None, listed):
            source = self.root / rel
            if not source.is_file() or source.is_symlink() or (inside and rel.startswith(inside)):
                continue
            wanted.add(rel)
            dest = self.src / rel
            if dest.is_file() and dest.stat().st_size == source.stat().st_size \
                    and dest.read_bytes() == source.read_bytes():
                continue
            dest.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, dest)
            shutil.copymode(source, dest)
            copied += 1
        removed = 0
        for dirpath, _dirs, names in os.walk(self.src):
            for name in names:
                path = Path(dirpath) / name
                if path.relative_to(self.src).as_posix() not in wanted:
                    path.unlink()
                    removed += 1
        return copied, removed

    def configure(self):
        if (self.build / "build.ninja").exists():
            return
        # The build type of `make test`, so the mutants meet the code the suites usually run.
        subprocess.run(["cmake", "-S", str(self.src), "-B", str(self.build), "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release"], check=True, stdout=subprocess.DEVNULL)

    def compile(self):
        t0 = time.monotonic()
        r = subprocess.run(["cmake", "--build", str(self.build)], stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True, errors="replace")
        return r.returncode == 0, time.monotonic() - t0, r.stdout

    def object_digests(self):
        """A digest of every object file, to tell a mutant the compiler made no code of."""
        digests = {}
        try:
            commands = json.loads((self.build / "compile_commands.json").read_text())
        except (OSError, ValueError):
            return digests
        for entry in commands:
            args = shlex.split(entry["command"])
            if "-o" not in args:
                continue
            path = Path(entry["directory"]) / args[args.index("-o") + 1]
            try:
                digests[str(path)] = hashlib.blake2b(path.read_bytes()).hexdigest()
            except OSError:
                digests[str(path)] = None
        return digests
