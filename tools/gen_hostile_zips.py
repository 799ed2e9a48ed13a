#!/usr/bin/env python3
"""Writes the hostile and awkward zip archives that the app-archive extraction tests unpack.

    gen_hostile_zips.py OUTPUT_DIR

One archive per case, each entry deflated, dated 2020-01-01 and made on Unix (its mode in the
high half of the external attributes), so the output is the same on every run:

  abs-path.zip            a good file, then "/tmp/evil-abs.txt"
  nested-dotdot.zip       "a/b/../../../evil-nested.txt", climbing out past its own folders
  drive-letter.zip        "C:/Temp/evil-drive.txt" and the drive-relative "C:evil2.txt"
  backslash.zip           "a\\..\\..\\evil-backslash.txt", a climb where "\\" separates folders
                          (libarchive reads it so)
  symlink-escape.zip      a symbolic link "link" to "../../../../tmp", then a file through it
  duplicate-names.zip     "main.py" twice, with different contents
  dir-and-file-clash.zip  a file "x", then "x/y.txt" that needs "x" to be a folder
  unicode-dots.zip        names that only look like climbs: U+2025 (two dot leader) as a folder,
                          and ".." joined to a file name by U+2215 (division slash)
  exec-bit.zip            "run.sh" with mode 04755 (set-user-id and executable)
  ratio-bomb-50MiB.zip    50 MiB of zero bytes, about 50 KiB packed

zipfile writes all of these as they are: it changes no name on writing and only warns about
the duplicate.
"""
import os
import stat
import sys
import warnings
import zipfile

DATE = (2020, 1, 1, 0, 0, 0)
FILE = 0o600  # a plain entry's mode, without file type bits, as zipfile gives a named entry
EVIL = b"evil\n"

# Archive name -> entries as (name, data, mode).
CASES = {
    "abs-path.zip": [("good.txt", b"ok\n", FILE), ("/tmp/evil-abs.txt", EVIL, FILE)],
    "nested-dotdot.zip": [("a/b/../../../evil-nested.txt", EVIL, FILE)],
    "drive-letter.zip": [("C:/Temp/evil-drive.txt", EVIL, FILE), ("C:evil2.txt", EVIL, FILE)],
    "backslash.zip": [("a\\..\\..\\evil-backslash.txt", EVIL, FILE)],
    "symlink-escape.zip": [
        ("link", b"../../../../tmp", stat.S_IFLNK | 0o777),
        ("link/evil-via-link.txt", EVIL, FILE),
    ],
    "duplicate-names.zip": [("main.py", b'print("first")\n', FILE), ("main.py", b'print("second")\n', FILE)],
    "dir-and-file-clash.zip": [("x", b"file\n", FILE), ("x/y.txt", b"child\n", FILE)],
    "unicode-dots.zip": [("\u2025/evil-twodot.txt", EVIL, FILE), ("..\u2215evil-slash.txt", EVIL, FILE)],
    "exec-bit.zip": [("run.sh", b"#!/bin/sh\necho hi\n", stat.S_IFREG | stat.S_ISUID | 0o755)],
    "ratio-bomb-50MiB.zip": [("zeros.bin", bytes(50 << 20), FILE)],
}


def write_archive(path, entries):
    with zipfile.ZipFile(path, "w") as archive, warnings.catch_warnings():
        warnings.filterwarnings("ignore", "Duplicate name", UserWarning)
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, DATE)
            info.create_system = 3  # Unix, whatever this machine is
            info.external_attr = mode << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_hostile_zips.py OUTPUT_DIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, entries in CASES.items():
        write_archive(os.path.join(out, name), entries)


if __name__ == "__main__":
    main()
