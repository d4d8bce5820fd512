# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""finish_msi.py MSI WXS EPOCH PACKAGE_CODE: what wixl 0.101 leaves out of
the installer it built from WXS, put in with msitools' own library:

- the database's code page, and in it every non-ASCII text of WXS, which
  wixl writes as an empty string without a word: each is written back into
  its one row, and read back; a non-ASCII text with no place to go here
  stops the build, named;
- the summary's languages, which wixl gives as 1033, and its package code
  and times, which wixl takes from chance and the clock: here from the
  contents and from SOURCE_DATE_EPOCH, so that a build is repeatable. The
  platform stays the one wixl was given.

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


USAGE = "usage: finish_msi.py MSI WXS EPOCH PACKAGE_CODE"

# Where wixl puts each text it drops: element | attribute | table | column |
# the key column of its row | the key: an attribute of the element, or the
# condition wixl writes for it.
WRITTEN_BACK = [
    ("Shortcut", "Description", "Shortcut", "Description", "Shortcut", "@Id"),
    ("MajorUpgrade", "DowngradeErrorMessage", "LaunchCondition", "Description", "Condition",
     "NOT WIX_DOWNGRADE_DETECTED"),
]


def local_name(element):
    return element.tag.removeprefix(WIX)


def texts_to_write_back(product):
    """(table, column, key column, key, text) for each non-ASCII text in
    product; stops, naming it, at one that has no place in WRITTEN_BACK."""
    places = {(element, attribute): place for element, attribute, *place in WRITTEN_BACK}
    texts = []
    for element in product.iter():
        for attribute, text in element.attrib.items():
            if text.isascii():
                continue
            place = places.get((local_name(element), attribute))
            if place is None:
                sys.exit(f"finish_msi.py: wixl drops the non-ASCII text of {local_name(element)} "
                         f"{element.get('Id', '')!r} {attribute}={text!r}, and nothing here writes it back")
            table, column, key_column, key = place
            key = element.get(key[1:]) if key.startswith("@") else key
            texts.append((table, column, key_column, key, text))
    return texts


def rows(database, table, column, key_column, key):
    query = Libmsi.Query.new(database, f"SELECT `{column}` FROM `{table}` WHERE `{key_column}` = ?")
    record = Libmsi.Record.new(1)
    record.set_string(1, key)
    query.execute(record)
    found = []
    while (row := query.fetch()) is not None:
        found.append(row.get_string(1))
    query.close()
    return found


def write_back(database, code_page, table, column, key_column, key, text):
    try:
        text.encode(f"cp{code_page}")
    except UnicodeEncodeError as error:
        sys.exit(f"finish_msi.py: {text!r} has a character that code page {code_page} lacks: "
                 f"{error.object[error.start]!r}")
    where = f"{table} row {key_column} = {key!r}"
    found = rows(database, table, column, key_column, key)
    if len(found) != 1:
        sys.exit(f"finish_msi.py: {where} is {len(found)} rows, not one, for {text!r}")
    record = Libmsi.Record.new(2)
    record.set_string(1, text)
    record.set_string(2, key)
    query = Libmsi.Query.new(database, f"UPDATE `{table}` SET `{column}` = ? WHERE `{key_column}` = ?")
    query.execute(record)
    query.close()


def set_code_page(database, code_page):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "_ForceCodepage.idt"), "w", encoding="ascii", newline="\r\n") as table:
            table.write(f"\n\n{code_page}\t_ForceCodepage\n")
        database.import_(os.path.join(folder, "_ForceCodepage.idt"))


def main(msi, wxs, epoch, package_code):
    product = ElementTree.parse(wxs).getroot().find(f"{WIX}Product")
    texts = texts_to_write_back(product)
    database = Libmsi.Database.new(msi, Libmsi.DbFlags.TRANSACT, None)
    code_page = product.get("Codepage")
    set_code_page(database, code_page)
    for text in texts:
        write_back(database, code_page, *text)

    package = product.find(f"{WIX}Package")
    summary = Libmsi.SummaryInfo.new(database, 8)
    platform = summary.get_string(Libmsi.Property.TEMPLATE).split(";")[0]
    summary.set_string(Libmsi.Property.TITLE, product.get("Name"))
    summary.set_string(Libmsi.Property.COMMENTS, "")
    summary.set_string(Libmsi.Property.TEMPLATE, f"{platform};{package.get('Languages')}")
    summary.set_string(Libmsi.Property.UUID, package_code)
    time = int(epoch) * 10**7 + UNIX_EPOCH_AS_FILETIME
    summary.set_filetime(Libmsi.Property.CREATED_TM, time)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, time)
    summary.persist()
    database.commit()

    # What was written reads back, or the build stops here.
    for table, column, key_column, key, text in texts:
        found = rows(database, table, column, key_column, key)
        if found != [text]:
            sys.exit(f"finish_msi.py: {msi}: {table} row {key_column} = {key!r} reads {found!r}, not {text!r}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(USAGE, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
