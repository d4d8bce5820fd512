#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""make_zip.py FOLDER TOP OUTPUT: a zip of every file under FOLDER, each
under TOP/, whose bytes follow only the files' names and contents: the
entries in the order of their names, whatever order the file system lists
them in, each stored with the build's time (SOURCE_DATE_EPOCH) and mode
0644, or 0755 where its owner may run it, whatever the umask gave."""

import os
import pathlib
import stat
import sys
import time
import zipfile

USAGE = "usage: make_zip.py FOLDER TOP OUTPUT"
# 1980, the first time a zip can store.
EARLIEST = 315532800


def build_time():
    """The build's one time, which the build passes in SOURCE_DATE_EPOCH."""
    value = os.environ.get("SOURCE_DATE_EPOCH", "")
    if not value.isascii() or not value.isdigit():
        sys.exit(f"make_zip.py: SOURCE_DATE_EPOCH is {value!r}, not the build's time in seconds since 1970")
    return int(value)


def files_in(folder):
    """Every file under folder, by its path from there, in one order."""
    found = [path for path in folder.rglob("*") if not path.is_dir()]
    for path in found:
        if not path.is_file() or path.is_symlink():
            sys.exit(f"make_zip.py: {path} is not a plain file")
    return sorted(found, key=lambda path: path.relative_to(folder).as_posix())


def write_zip(folder, top, output, seconds):
    stamp = time.gmtime(max(seconds, EARLIEST))[:6]
    written = output.with_name(output.name + ".new")
    with zipfile.ZipFile(written, "w") as archive:
        for path in files_in(folder):
            entry = zipfile.ZipInfo(f"{top}/{path.relative_to(folder).as_posix()}", date_time=stamp)
            runnable = path.stat().st_mode & stat.S_IXUSR
            entry.external_attr = (stat.S_IFREG | (0o755 if runnable else 0o644)) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, path.read_bytes())
    written.replace(output)


def main():
    if len(sys.argv) != 4:
        sys.exit(USAGE)
    folder, top, output = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    if not folder.is_dir():
        sys.exit(f"make_zip.py: no folder {folder}")
    write_zip(folder, top, output, build_time())


if __name__ == "__main__":
    main()
