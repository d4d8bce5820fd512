#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""Makes the one self-contained page: the template with its style, the
icons and the notices written into it; the page's own script, kept as text,
which a small starter runs once the page has shown; and the schedule,
Emscripten's module, also kept as text, which the page's script runs. Its
Content-Security-Policy lets run only those three scripts and that style,
by their hashes, and lets the page load nothing from anywhere but
itself."""

import argparse
import base64
import hashlib
import pathlib
import re
import sys


def csp_hash(text):
    digest = hashlib.sha256(text.encode()).digest()
    return "'sha256-" + base64.b64encode(digest).decode() + "'"


def icon_link(path):
    """An icon for a browser's tab, written into the page with its size, of
    which the browser picks one for its screen. The small sizes are PNGs
    drawn for them by hand; the SVG drawing would also be rendered on the
    page's own thread, in Chromium before the site's first frame (3.5 ms in
    a trace), and Safari shows no SVG icon."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"make_page.py: the icon {path} is not a PNG")
    width, height = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
    return (f'<link rel="icon" type="image/png" sizes="{width}x{height}" '
            f'href="data:image/png;base64,{base64.b64encode(data).decode()}">\n')


def page_text(arguments, site_head="", site_notice="", site_script="", site_sources=()):
    """The page's text; a site's page adds its head, its notice of a new
    version, its script, and the (directive, source) pairs that its policy
    allows besides the page's."""
    read = lambda path: path.read_text(encoding="utf-8")
    style = read(arguments.style)
    start = read(arguments.start)
    script = "".join(read(path) for path in arguments.script) + site_script
    core = read(arguments.core)
    # Text that would end a script element, or make the parser take what
    # follows as a comment, must not be inside one.
    for name, text in (("starter", start), ("script", script), ("core", core)):
        if re.search(r"</script|<!--", text, re.IGNORECASE):
            sys.exit(f"make_page.py: the {name} holds '</script' or '<!--', which would break the page")
    notices = (read(arguments.notices).rstrip("\n")
               .replace("@VERSION@", arguments.version)
               .replace("@COPYRIGHT@", arguments.copyright)
               .replace("@EMSCRIPTEN_VERSION@", arguments.emscripten_version))
    if "--" in notices:
        sys.exit("make_page.py: the notices hold '--', which would end their comment")
    icons = "".join(icon_link(path) for path in arguments.icon)
    sources = {
        "default-src": ["'none'"],
        "script-src": [csp_hash(start), csp_hash(script), csp_hash(core)],
        "style-src": [csp_hash(style)],
        "img-src": ["data:"],
        "base-uri": ["'none'"],
        "form-action": ["'none'"],
    }
    for directive, source in site_sources:
        sources.setdefault(directive, []).insert(0, source)
    policy = "; ".join(f"{directive} {' '.join(allowed)}" for directive, allowed in sources.items())

    page = read(arguments.template)
    for marker, text in (("@CSP@", policy), ("@ICONS@", icons), ("@SITE_HEAD@", site_head), ("@STYLE@", style),
                         ("@SITE_NOTICE@", site_notice), ("@VERSION@", arguments.version), ("@NOTICES@", notices),
                         ("@SCRIPT@", script), ("@CORE@", core), ("@START@", start)):
        if marker not in page:
            sys.exit(f"make_page.py: the template has no {marker}")
        page = page.replace(marker, text)
    return page


def add_page_arguments(parser, required=True):
    for name in ("template", "style", "start", "core", "notices"):
        parser.add_argument("--" + name, required=required, type=pathlib.Path)
    parser.add_argument("--icon", required=required, type=pathlib.Path, nargs="+")
    # The page's own scripts, run in this order as one.
    parser.add_argument("--script", required=required, type=pathlib.Path, nargs="+")
    for name in ("version", "copyright", "emscripten-version"):
        parser.add_argument("--" + name, required=required)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    add_page_arguments(parser)
    parser.add_argument("--output", required=True, type=pathlib.Path)
    arguments = parser.parse_args()
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text(page_text(arguments), encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
