#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""make_plain_page.py OUTPUT: the yardstick for the page's speed, from the
report that velbrask-report writes to standard input: a page with the same
label and box, holding the report already, with no script and no style."""

import html
import pathlib
import sys

PLAIN_PAGE = """<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Velbrask</title>
</head>
<body>
<label id="lblInfo" for="memYear">Даты когда суб-модем можно купить на пиратской базе:</label>
<textarea id="memYear" readonly rows="5" cols="60">{report}</textarea>
</body>
</html>
"""


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: velbrask-report | make_plain_page.py OUTPUT")
    report = sys.stdin.read().removesuffix("\n")
    if not report:
        sys.exit("make_plain_page.py: no report on standard input")
    pathlib.Path(sys.argv[1]).write_text(PLAIN_PAGE.format(report=html.escape(report)), encoding="utf-8")


if __name__ == "__main__":
    main()
