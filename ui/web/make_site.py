#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""Makes the site that a phone installs on its home screen, in a folder:
the page with a web app manifest, its icons and a service worker that keeps
every file for use offline. Any static host serves it,
in its root or in a sub-folder: every address in it is relative.

With --worker-only FOLDER --version LABEL, writes the worker again for the
files that the folder holds, so that a changed file makes a new version."""

import argparse
import hashlib
import json
import pathlib
import shutil
import sys

import make_page

WORKER = "service-worker.js"
# The icons' table, in the folder of the icons.
ICON_TABLE = "icons.txt"
# The manifest's icons, by their use in the table: what each adds to its
# entry (a plain icon's purpose, "any", goes without saying).
MANIFEST_USES = {"site": {}, "maskable": {"purpose": "maskable"}}
# Where the page offers the next version once the worker has it whole. The
# script writes the sentence into the live region, which a screen reader
# reads out only if the region was there before.
SITE_NOTICE = ('<div id="update" class="update">\n'
               '<p id="updateNotice" role="status"></p>\n'
               '<button id="btnUpdate" type="button" hidden>Обновить сейчас</button>\n'
               '</div>\n')
# The manifest, the icons it names, which the browser loads for the page,
# and the worker come from the site itself; nothing else does.
SITE_SOURCES = (("img-src", "'self'"), ("manifest-src", "'self'"), ("worker-src", "'self'"))


def icon_table(folder):
    """(name, side, use) of each icon in the folder's table."""
    rows = [line.split() for line in (folder / ICON_TABLE).read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")]
    return [(name, int(side), use) for name, side, _, use in rows]


def manifest_icons(table):
    """The manifest's icons, as the table gives them."""
    return [{"src": name, "sizes": f"{side}x{side}", "type": "image/png", **MANIFEST_USES[use]}
            for name, side, use in table if use in MANIFEST_USES]


def site_head(table):
    """The page's head: the manifest, and the icon an iPhone puts on its
    home screen, which only the page names."""
    apple_touch = next(name for name, _, use in table if use == "apple-touch")
    return ('<link rel="manifest" href="manifest.webmanifest">\n'
            f'<link rel="apple-touch-icon" href="{apple_touch}">\n')


def write_depfile(depfile, output, inputs):
    """What the build must make the site again for, beyond its arguments."""
    escaped = lambda path: str(path).replace("\\", "\\\\").replace(" ", "\\ ")
    depfile.write_text(f"{escaped(output)}: " + " ".join(escaped(path) for path in inputs) + "\n",
                       encoding="utf-8")


def write_worker(folder, template, label):
    """The worker for the files in folder: each with its SHA-256, which the
    worker checks, one version for them all, and label, the version that
    players read."""
    files = {}
    for path in sorted(folder.iterdir()):
        if path.name != WORKER:
            files[path.name] = hashlib.sha256(path.read_bytes()).hexdigest()
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    worker = (template.read_text(encoding="utf-8")
              .replace("@LABEL@", label)
              .replace("@VERSION@", version)
              .replace("@FILES@", json.dumps(files, indent=4, sort_keys=True)))
    (folder / WORKER).write_text(worker, encoding="utf-8", newline="\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--worker-template", required=True, type=pathlib.Path)
    parser.add_argument("--worker-only", type=pathlib.Path, metavar="FOLDER")
    worker_only = parser.parse_known_args()[0].worker_only
    make_page.add_page_arguments(parser, required=not worker_only)
    for name in ("register", "manifest", "icons", "folder", "depfile", "depfile_target"):
        parser.add_argument("--" + name.replace("_", "-"), required=not worker_only, type=pathlib.Path)
    arguments = parser.parse_args()
    if worker_only:
        if not arguments.version:
            parser.error("--worker-only needs --version, the version that players read")
        write_worker(worker_only, arguments.worker_template, arguments.version)
        return

    folder = arguments.folder
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    table = icon_table(arguments.icons)
    register = "\n" + arguments.register.read_text(encoding="utf-8").replace("@WORKER@", WORKER)
    page = make_page.page_text(arguments, site_head(table), SITE_NOTICE, register, SITE_SOURCES)
    (folder / "index.html").write_text(page, encoding="utf-8", newline="\n")
    manifest = json.loads(arguments.manifest.read_text(encoding="utf-8"))
    manifest["icons"] = manifest_icons(table)
    (folder / "manifest.webmanifest").write_text(json.dumps(manifest, ensure_ascii=False, indent=4) + "\n",
                                                 encoding="utf-8", newline="\n")
    icons = [arguments.icons / name for name, _, use in table if use != "theme"]
    for icon in icons:
        shutil.copyfile(icon, folder / icon.name)
    write_worker(folder, arguments.worker_template, arguments.version)
    write_depfile(arguments.depfile, arguments.depfile_target, [arguments.icons / ICON_TABLE, *icons])


if __name__ == "__main__":
    sys.exit(main())
