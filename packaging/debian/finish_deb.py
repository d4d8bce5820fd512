#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""finish_deb.py DEB: what CPack takes from the file system it staged the
package on, set from the package itself, so that the same sources make the
same package wherever they are built:

- the Installed-Size, as dpkg-gencontrol counts it from what the package
  holds: each file and symbolic link its size in KiB, rounded up, a hard
  link nothing more, and every other entry, its root folder too, 1 KiB.
  CPack adds up the sizes that the file system gives its staging folders,
  4 KiB each on ext4 and a few bytes on a tmpfs;
- each member's mode, 0644 as dpkg-deb writes it, where CPack's follows the
  builder's umask."""

import gzip
import io
import sys
import tarfile

USAGE = "usage: finish_deb.py DEB"
MEMBER_MODE = b"100644  "
AR_MAGIC = b"!<arch>\n"
AR_HEADER = 60
FIELD = b"Installed-Size: "


def read_ar(data):
    """The members of an ar archive, each as (header, name, contents)."""
    if not data.startswith(AR_MAGIC):
        sys.exit("finish_deb.py: not a Debian package: no ar header")
    members, at = [], len(AR_MAGIC)
    while at < len(data):
        header = data[at:at + AR_HEADER]
        if len(header) != AR_HEADER or header[58:60] != b"`\n":
            sys.exit("finish_deb.py: not a Debian package: a damaged ar member")
        size = int(header[48:58])
        name = header[:16].decode("ascii").rstrip(" ").rstrip("/")
        members.append((header, name, data[at + AR_HEADER:at + AR_HEADER + size]))
        at += AR_HEADER + size + size % 2
    return members


def write_ar(members):
    out = bytearray(AR_MAGIC)
    for header, _, contents in members:
        out += header[:40] + MEMBER_MODE + f"{len(contents):<10}".encode("ascii") + header[58:]
        out += contents + (b"\n" if len(contents) % 2 else b"")
    return bytes(out)


def kibibytes(size):
    return -(-size // 1024)


def installed_size(data_tar):
    """KiB, as dpkg-gencontrol adds them up over the package's tree."""
    total = 0
    root_listed = False
    with tarfile.open(fileobj=io.BytesIO(data_tar), mode="r:*") as tar:
        for entry in tar:
            root_listed |= entry.name.rstrip("/") in ("", ".")
            if entry.isreg():
                total += kibibytes(entry.size)
            elif entry.issym():
                total += kibibytes(len(entry.linkname.encode()))
            elif not entry.islnk():
                total += 1
    return total + (0 if root_listed else 1)


def with_installed_size(control_tar, size):
    """The control archive with the one Installed-Size field set to size,
    every entry's name, mode, owner and time kept."""
    out = io.BytesIO()
    found = 0
    with tarfile.open(fileobj=io.BytesIO(gzip.decompress(control_tar))) as tar, \
            tarfile.open(fileobj=out, mode="w", format=tarfile.GNU_FORMAT) as written:
        for entry in tar:
            contents = tar.extractfile(entry).read() if entry.isreg() else None
            if entry.name.removeprefix("./") == "control":
                lines = contents.split(b"\n")
                for index, line in enumerate(lines):
                    if line.startswith(FIELD):
                        lines[index] = FIELD + str(size).encode("ascii")
                        found += 1
                contents = b"\n".join(lines)
                entry.size = len(contents)
            written.addfile(entry, io.BytesIO(contents) if contents is not None else None)
    if found != 1:
        sys.exit(f"finish_deb.py: the package's control file has {found} Installed-Size fields, not one")
    return gzip.compress(out.getvalue(), compresslevel=9, mtime=0)


def main():
    if len(sys.argv) != 2:
        sys.exit(USAGE)
    deb = sys.argv[1]
    with open(deb, "rb") as file:
        members = read_ar(file.read())
    named = {name: index for index, (_, name, _) in enumerate(members)}
    data = next((name for name in named if name.startswith("data.tar")), None)
    if "control.tar.gz" not in named or data is None:
        sys.exit(f"finish_deb.py: {deb} has no control.tar.gz or no data archive")
    size = installed_size(members[named[data]][2])
    header, name, control = members[named["control.tar.gz"]]
    members[named["control.tar.gz"]] = (header, name, with_installed_size(control, size))
    with open(deb, "wb") as file:
        file.write(write_ar(members))


if __name__ == "__main__":
    main()
