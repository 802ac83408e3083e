#!/usr/bin/env python3
"""Packs shared as archives that other people's tools made, checked by glimbo-check.

The same pack folder is packed by Python's zipfile and tarfile, Info-ZIP's zip, bsdtar, GNU tar
and 7-Zip, in each of their formats and compression methods that a pack may come in. Each
archive must check exactly as the folder does (its paths named after the archive), with the
file that is no part of the pack named in a warning; the archives the game can't read must fail
with what is wrong with them, and nothing else.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import zipfile
import struct
import zlib

LEVEL_LINES = 289


def level(player, door, border=b""):
    codes = [b"2"] * 288
    codes[player - 1] = b"1"
    codes[door - 1] = b"12"
    return b"".join(c + b"\r\n" for c in codes) + border + b"\r\n"


def png(width, height):
    """A picture of one green, as a PNG."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + b"\x20\x80\x20" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def make_pack(folder, list_name=b"Forest.pak"):
    """The maker's folder (a path in bytes): a list, two levels, a picture and a note."""
    os.makedirs(folder)
    files = {
        list_name: b"Clearing\r\nThicket\r\n",
        b"Level1.lev": level(2, 5, b"bricks.png"),
        b"Level2.lev": level(20, 24),
        b"bricks.png": png(40, 30),
        b"README.txt": b"Have fun\n",
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def run(cmd, cwd=None, env=None):
    subprocess.run(cmd, cwd=cwd, env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.PIPE)


def check(glimbo_check, path):
    done = subprocess.run([glimbo_check, path], capture_output=True)
    return done.returncode, done.stdout.decode("utf-8")


def python_zip(method):
    def make(src, out):
        with zipfile.ZipFile(out, "w", method) as z:
            for name in sorted(os.listdir(src)):
                z.write(os.path.join(src, name), "Forest/" + name)
    return make


def python_tar(mode, fmt):
    def make(src, out):
        with tarfile.open(out, mode, format=fmt) as t:
            t.add(src, "Forest")
    return make


def command(*args, inside=True):
    """A tool run in the folder above the pack's (inside: archiving "Forest"), or in it."""
    def make(src, out):
        parent = os.path.dirname(src)
        argv = [a.replace("@OUT@", out) for a in args]
        run(argv, cwd=parent if inside else src)
    return make


GOOD = [
    ("python-zipfile-deflate.zip", python_zip(zipfile.ZIP_DEFLATED)),
    ("python-zipfile-stored.zip", python_zip(zipfile.ZIP_STORED)),
    ("python-zipfile-bzip2.zip", python_zip(zipfile.ZIP_BZIP2)),
    ("python-zipfile-lzma.zip", python_zip(zipfile.ZIP_LZMA)),
    ("python-tarfile-pax.tar.gz", python_tar("w:gz", tarfile.PAX_FORMAT)),
    ("python-tarfile-gnu.tar.bz2", python_tar("w:bz2", tarfile.GNU_FORMAT)),
    ("python-tarfile-ustar.tar.xz", python_tar("w:xz", tarfile.USTAR_FORMAT)),
    ("python-tarfile.txz", python_tar("w:xz", tarfile.PAX_FORMAT)),
    ("python-tarfile.tbz2", python_tar("w:bz2", tarfile.PAX_FORMAT)),
    ("info-zip.zip", command("zip", "-q", "-r", "@OUT@", "Forest")),
    ("info-zip-flat.zip", command("zip", "-q", "@OUT@", "Forest.pak", "Level1.lev", "Level2.lev",
                                  "bricks.png", "README.txt", inside=False)),
    ("bsdtar.zip", command("bsdtar", "--format", "zip", "-cf", "@OUT@", "Forest")),
    ("bsdtar.tar.gz", command("bsdtar", "-czf", "@OUT@", "Forest")),
    ("bsdtar-from-inside.tar", command("bsdtar", "-cf", "@OUT@", ".", inside=False)),
    ("gnu-tar.tgz", command("tar", "-czf", "@OUT@", "Forest")),
    ("gnu-tar-from-inside.tar.xz", command("tar", "-cJf", "@OUT@", ".", inside=False)),
    ("7zip-deflate.zip", command("7zz", "a", "-bd", "-tzip", "-mm=Deflate", "@OUT@", "Forest")),
    ("7zip-bzip2.zip", command("7zz", "a", "-bd", "-tzip", "-mm=BZip2", "@OUT@", "Forest")),
    ("7zip-lzma.zip", command("7zz", "a", "-bd", "-tzip", "-mm=LZMA", "@OUT@", "Forest")),
    ("7zip-ppmd.zip", command("7zz", "a", "-bd", "-tzip", "-mm=PPMd", "@OUT@", "Forest")),
    ("7zip-xz.zip", command("7zz", "a", "-bd", "-tzip", "-mm=XZ", "@OUT@", "Forest")),
    ("7zip.tar", command("7zz", "a", "-bd", "-ttar", "@OUT@", "Forest")),
]

# What the game can't read, and how it says so.
BAD = [
    ("7zip-deflate64.zip", command("7zz", "a", "-bd", "-tzip", "-mm=Deflate64", "@OUT@", "Forest"),
     'uses a compression method the game cannot read'),
    ("7zip-zipcrypto.zip",
     command("7zz", "a", "-bd", "-tzip", "-pSecret", "-mem=ZipCrypto", "@OUT@", "Forest"),
     "is encrypted"),
    ("7zip-aes.zip", command("7zz", "a", "-bd", "-tzip", "-pSecret", "-mem=AES256", "@OUT@",
                             "Forest"), "is encrypted"),
    ("info-zip-password.zip", command("zip", "-q", "-r", "-P", "Secret", "@OUT@", "Forest"),
     "is encrypted"),
    ("python-empty.zip", lambda src, out: zipfile.ZipFile(out, "w").close(), "it is empty"),
    ("python-empty.tar", lambda src, out: tarfile.open(out, "w").close(), "it is empty"),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--glimbo-check", required=True)
    args = parser.parse_args()
    for tool in ("zip", "bsdtar", "7zz", "tar"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (scripts/install-deps --tests installs it)")
            return 1

    failures = []
    with tempfile.TemporaryDirectory() as work:
        src = os.path.join(work, "Forest")
        make_pack(os.fsencode(src))
        status, folder_out = check(args.glimbo_check, os.path.join(src, "Forest.pak"))
        if status != 0 or "Forest.pak: ok: 2 levels" not in folder_out:
            print("FAIL: the folder itself does not check:\n" + folder_out)
            return 1
        out_dir = os.path.join(work, "out")
        os.makedirs(out_dir)
        for name, make, *expected in GOOD + BAD:
            out = os.path.join(out_dir, name)
            try:
                make(src, out)
            except subprocess.CalledProcessError as e:
                failures.append(f"{name}: could not be made: {e.stderr.decode(errors='replace')}")
                continue
            status, got = check(args.glimbo_check, out)
            if expected:
                ok = status == 1 and len(got.splitlines()) == 1 \
                    and got.startswith(f"{name}: FAILED: ") and got.endswith(expected[0] + "\n")
                if not ok:
                    failures.append(f"{name}: expected a failure for '{expected[0]}', got "
                                    f"status {status}:\n{got}")
                continue
            # The folder's lines, the archive and the folder inside it named for the maker's
            # folder, with the warning of the note just before the summary.
            lines = folder_out.replace(src, out + "/Forest").splitlines()
            flat = name.startswith(("info-zip-flat", "bsdtar-from-inside", "gnu-tar-from-inside"))
            if flat:
                lines = folder_out.replace(src, out).splitlines()
            inside = "" if flat else "Forest/"
            lines[-1:-1] = [f'{name}: warning: not installed with the pack: "{inside}README.txt"']
            lines[-1] = lines[-1].replace(": ok:", ": warning:")
            if status != 0 or got.splitlines() != lines:
                failures.append(f"{name}: status {status}, expected:\n" + "\n".join(lines)
                                + "\ngot:\n" + got)

        # Info-ZIP on a system whose names are bytes in the DOS code page, as Windows' zip of
        # old writes them: no UTF-8 flag, and 0x88 is e with a circumflex.
        make_pack(os.path.join(os.fsencode(work), b"For\x88t"), b"For\x88t.pak")
        out = os.path.join(out_dir, "info-zip-cp437.zip")
        env = dict(os.environ, LC_ALL="C")
        subprocess.run([b"zip", b"-q", b"-r", out.encode(), b"For\x88t"], cwd=work, env=env,
                       check=True, stdout=subprocess.DEVNULL)
        with zipfile.ZipFile(out) as z:
            if any(i.flag_bits & 0x800 for i in z.infolist()):
                failures.append("info-zip-cp437.zip: zip marked its names as UTF-8")
        status, got = check(args.glimbo_check, out)
        if "For\u00eat.pak: warning: 2 levels" not in got:
            failures.append(f"info-zip-cp437.zip: not read as For\u00eat, status {status}:\n{got}")

    for failure in failures:
        print("FAIL: " + failure)
    print(f"{len(GOOD) + len(BAD) + 1} archives of other tools checked, {len(failures)} wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
