# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""check_harness.py: a browser whose start fails fails its test, with the
reason, rather than passing with nothing checked. Each of WebKit's helpers
in turn is one that says why and stops."""

import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
# The helper that fails | what it says | what the test must say
FAILING_HELPERS = [
    ("Xvfb", "Fatal server error: no screens found", "Xvfb did not start"),
    ("dbus-daemon", "Failed to start message bus: no such file", "the session bus did not start"),
]
START = "from webkit_browser import webkit\nwith webkit():\n    print('started')\n"


def main():
    failures = []
    for helper, says, reason in FAILING_HELPERS:
        with tempfile.TemporaryDirectory(prefix="velbrask-harness-") as work:
            fake = pathlib.Path(work, helper)
            fake.write_text(f"#!/bin/sh\necho '{says}' >&2\nexit 1\n", encoding="utf-8")
            fake.chmod(0o755)
            run = subprocess.run([sys.executable, "-c", START], capture_output=True, text=True, timeout=60,
                                 stdin=subprocess.DEVNULL,
                                 env={"PATH": f"{work}:/usr/bin:/bin", "HOME": work, "PYTHONPATH": str(HERE),
                                      "PYTHONDONTWRITEBYTECODE": "1", "LC_ALL": "C.UTF-8"})
            said = run.stdout + run.stderr
            if run.returncode == 0 or reason not in said or says not in said:
                failures.append(f"with {helper} failing, the start exits {run.returncode}, saying:\n{said}")
    if failures:
        sys.exit("\n".join(failures))
    print("harness: every failing start fails, with its reason")


if __name__ == "__main__":
    main()
