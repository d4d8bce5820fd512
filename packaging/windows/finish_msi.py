# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""finish_msi.py MSI WXS EPOCH PACKAGE_CODE: what wixl 0.101 leaves out of
the installer it built from WXS, put in with msitools' own library:

- the database's code page, and in it the Russian words of the shortcut's
  description and of the refusal to downgrade, which wixl drops;
- the summary's languages, which wixl gives as 1033, and its package code
  and times, which wixl takes from chance and the clock: here from the
  contents and from SOURCE_DATE_EPOCH, so that a build is repeatable.

The summary's own strings stay ASCII: the library writes them as UTF-8,
which Windows would read in the summary's code page."""
import os
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

WIX = "{http://schemas.microsoft.com/wix/2006/wi}"
# Windows' file times count hundreds of nanoseconds from 1601.
UNIX_EPOCH_AS_FILETIME = 11644473600 * 10**7


def run(database, code_page, sql, *values):
    for value in values:
        try:
            value.encode(f"cp{code_page}")
        except UnicodeEncodeError as error:
            sys.exit(f"{value!r} has a character that code page {code_page} lacks: {error.object[error.start]!r}")
    record = Libmsi.Record.new(len(values)) if values else None
    for index, value in enumerate(values, 1):
        record.set_string(index, value)
    query = Libmsi.Query.new(database, sql)
    query.execute(record)
    query.close()


def set_code_page(database, code_page):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "_ForceCodepage.idt"), "w", encoding="ascii", newline="\r\n") as table:
            table.write(f"\n\n{code_page}\t_ForceCodepage\n")
        database.import_(os.path.join(folder, "_ForceCodepage.idt"))


def main(msi, wxs, epoch, package_code):
    product = ElementTree.parse(wxs).getroot().find(f"{WIX}Product")
    database = Libmsi.Database.new(msi, Libmsi.DbFlags.TRANSACT, None)
    code_page = product.get("Codepage")
    set_code_page(database, code_page)
    for shortcut in product.iter(f"{WIX}Shortcut"):
        run(database, code_page, "UPDATE `Shortcut` SET `Description` = ? WHERE `Shortcut` = ?",
            shortcut.get("Description"), shortcut.get("Id"))
    refusal = product.find(f"{WIX}MajorUpgrade").get("DowngradeErrorMessage")
    run(database, code_page, "UPDATE `LaunchCondition` SET `Description` = ? WHERE `Condition` = 'NOT WIX_DOWNGRADE_DETECTED'",
        refusal)

    package = product.find(f"{WIX}Package")
    summary = Libmsi.SummaryInfo.new(database, 8)
    summary.set_string(Libmsi.Property.TITLE, product.get("Name"))
    summary.set_string(Libmsi.Property.COMMENTS, "")
    summary.set_string(Libmsi.Property.TEMPLATE, f"x64;{package.get('Languages')}")
    summary.set_string(Libmsi.Property.UUID, package_code)
    time = int(epoch) * 10**7 + UNIX_EPOCH_AS_FILETIME
    summary.set_filetime(Libmsi.Property.CREATED_TM, time)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, time)
    summary.persist()
    database.commit()

    # What was written reads back, or the build stops here.
    check = Libmsi.Query.new(database, "SELECT `Description` FROM `LaunchCondition`")
    check.execute(None)
    if check.fetch().get_string(1) != refusal:
        sys.exit(f"{msi}: the refusal to downgrade did not keep its words")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
