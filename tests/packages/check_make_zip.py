# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""check_make_zip.py MAKE_ZIP: a zip stamped with the build's one time, and
each file's mode from whether its owner may run it; a build that gives no
time stops, rather than stamping every file with 1980."""
import os
import pathlib
import subprocess
import sys
import tempfile
import zipfile

# SOURCE_DATE_EPOCH (None: unset) | the time each entry holds, or None where refused
CASES = [
    (None, None),
    ("", None),
    (" 1700000000", None),
    ("1.7e9", None),
    ("1700000000", (2023, 11, 14, 22, 13, 20)),
    # Before 1980, which a zip cannot store: its first time.
    ("0", (1980, 1, 1, 0, 0, 0)),
]
# A file's path | its mode on disk | the mode stored
FILES = [("b.txt", 0o600, 0o644), ("a/run", 0o700, 0o755)]


def main():
    make_zip = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="velbrask-zip-") as work:
        folder = pathlib.Path(work, "in")
        for name, mode, _ in FILES:
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).write_text(name, encoding="utf-8")
            (folder / name).chmod(mode)
        for epoch, stamp in CASES:
            output = pathlib.Path(work, "out.zip")
            output.unlink(missing_ok=True)
            environment = {key: value for key, value in os.environ.items() if key != "SOURCE_DATE_EPOCH"}
            if epoch is not None:
                environment["SOURCE_DATE_EPOCH"] = epoch
            run = subprocess.run([sys.executable, make_zip, str(folder), "top", str(output)], env=environment,
                                 capture_output=True, text=True, timeout=60)
            case = f"SOURCE_DATE_EPOCH={epoch!r}"
            if stamp is None:
                if run.returncode == 0 or "SOURCE_DATE_EPOCH" not in run.stderr or output.exists():
                    failures.append(f"{case}: not refused by name: exit {run.returncode}, {run.stderr!r}")
                continue
            if run.returncode != 0:
                failures.append(f"{case}: refused: {run.stderr}")
                continue
            with zipfile.ZipFile(output) as archive:
                entries = [(entry.filename, entry.date_time, entry.external_attr >> 16 & 0o777)
                           for entry in archive.infolist()]
            wanted = sorted((f"top/{name}", stamp, stored) for name, _, stored in FILES)
            if entries != wanted:
                failures.append(f"{case}: the zip holds {entries}, not {wanted}")
    if failures:
        sys.exit("\n".join(failures))
    print("make_zip: every time stamped or refused as it should be")


if __name__ == "__main__":
    main()
