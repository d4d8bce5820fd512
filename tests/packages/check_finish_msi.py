# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""check_finish_msi.py FINISH_MSI: the installer's finishing step on small
installers that wixl builds here: every Russian text lands in its own row,
and each way it could be lost stops the build with a message that names
it."""
import importlib.machinery
import pathlib
import subprocess
import sys
import tempfile
import types

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

PACKAGE_CODE = "{0F5D2A61-3B7C-4E8D-9A1F-2C3B4D5E6F70}"

# Two shortcuts, so that a text written to every row, or to the wrong one,
# shows.
WXS = """<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="{5B0C2D4E-6F70-4A81-92B3-C4D5E6F70819}" UpgradeCode="{6C1D3E5F-7081-4B92-A3C4-D5E6F708192A}"
           Name="Test" Version="1.0.0" Manufacturer="Test" Language="1049" Codepage="1251">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perUser" Languages="1049" SummaryCodepage="1251"/>
    <MajorUpgrade DowngradeErrorMessage="Уже установлена более новая версия."/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramMenuFolder">
        <Component Id="Shortcuts" Guid="{7D2E4F60-8192-4CA3-B4D5-E6F708192A3B}">
          <Shortcut Id="First" Name="First" Description="Первый ярлык" Target="[ProgramMenuFolder]"/>
          <Shortcut Id="Second" Name="Second" Description="Второй ярлык" Target="[ProgramMenuFolder]"/>
          <RegistryValue Root="HKCU" Key="Software\\Test" Name="Shortcuts" Type="integer" Value="1" KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="Main" Level="1"><ComponentRef Id="Shortcuts"/></Feature>
  </Product>
</Wix>
"""

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL {what}", file=sys.stderr)


def column(msi, table, key_column, value_column):
    database = Libmsi.Database.new(str(msi), Libmsi.DbFlags.READONLY, None)
    query = Libmsi.Query.new(database, f"SELECT `{key_column}`, `{value_column}` FROM `{table}`")
    query.execute(None)
    rows = {}
    while (row := query.fetch()) is not None:
        rows[row.get_string(1)] = row.get_string(2)
    return rows


def change_condition(msi, old, new):
    """As a wixl that words its downgrade condition otherwise would write it."""
    database = Libmsi.Database.new(str(msi), Libmsi.DbFlags.TRANSACT, None)
    record = Libmsi.Record.new(1)
    record.set_string(1, old)
    Libmsi.Query.new(database, "DELETE FROM `LaunchCondition` WHERE `Condition` = ?").execute(record)
    record = Libmsi.Record.new(2)
    record.set_string(1, new)
    record.set_string(2, "-")
    Libmsi.Query.new(database, "INSERT INTO `LaunchCondition` (`Condition`, `Description`) VALUES (?, ?)").execute(record)
    database.commit()


def finish_msi(msi, wxs):
    finished = subprocess.run([sys.executable, FINISH_MSI, str(msi), str(wxs), "0", PACKAGE_CODE],
                              capture_output=True, text=True)
    return finished.returncode, finished.stderr.strip()


def finish_here(change):
    """The finishing step run in this process, changed first by change: for
    a fault in wixl's tables or the library that no .wxs can make."""
    def finish(msi, wxs):
        loader = importlib.machinery.SourceFileLoader("finish_msi", FINISH_MSI)
        module = types.ModuleType(loader.name)
        loader.exec_module(module)
        change(module)
        try:
            return module.main(str(msi), str(wxs), "0", PACKAGE_CODE), ""
        except SystemExit as stop:
            return 1, str(stop.code)
    return finish


def build(folder, edit=("", ""), after_wixl=None, finish=finish_msi):
    """The installer wixl builds from the test's .wxs, with edit's first
    text replaced by its second, and the finishing step's exit status and
    message."""
    wxs, msi = folder / "test.wxs", folder / "test.msi"
    wxs.write_text(WXS.replace(*edit), encoding="utf-8")
    msi.unlink(missing_ok=True)
    subprocess.run(["wixl", "--arch", "x64", "--output", str(msi), str(wxs)], check=True, capture_output=True)
    if after_wixl:
        after_wixl(msi)
    return (msi, *finish(msi, wxs))


def main():
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)

        msi, status, message = build(folder)
        check(status == 0, f"a .wxs whose texts all have a place is finished: {message}")
        shortcuts = column(msi, "Shortcut", "Shortcut", "Description")
        check(shortcuts == {"First": "Первый ярлык", "Second": "Второй ярлык"},
              f"each shortcut's description is in its own row: {shortcuts}")
        refusal = column(msi, "LaunchCondition", "Condition", "Description")
        check(refusal == {"NOT WIX_DOWNGRADE_DETECTED": "Уже установлена более новая версия."},
              f"the refusal to downgrade is in its row: {refusal}")

        # what is done | how the .wxs or wixl's installer differs | the words the message must hold
        stops = [
            ("a Russian text with no place to go", {"edit": ('Level="1"', 'Level="1" Title="Программа"')},
             ["Feature", "'Main'", "Title", "Программа"]),
            ("a character that the code page lacks", {"edit": ("Первый ярлык", "Ярлык für")},
             ["Ярлык für", "1251", "'ü'"]),
            ("a refusal whose row wixl words otherwise", {"after_wixl": lambda msi: change_condition(
                msi, "NOT WIX_DOWNGRADE_DETECTED", "NOT NEWER_VERSION_FOUND")},
             ["LaunchCondition", "NOT WIX_DOWNGRADE_DETECTED", "0 rows"]),
            ("a key that several rows hold", {"finish": finish_here(lambda module: module.WRITTEN_BACK.append(
                ("Shortcut", "Description", "Shortcut", "Description", "Directory_", "ProgramMenuFolder")))},
             ["Shortcut", "Directory_ = 'ProgramMenuFolder'", "2 rows"]),
            ("a write that does not land", {"finish": finish_here(
                lambda module: setattr(module, "write_back", lambda *_: None))},
             ["LaunchCondition", "reads ['']", "Уже установлена более новая версия."]),
        ]
        for what, change, words in stops:
            _, status, message = build(folder, **change)
            check(status != 0 and all(word in message for word in words),
                  f"{what} stops the build, saying {words}: status {status}, {message!r}")

    usage = subprocess.run([sys.executable, FINISH_MSI, "only.msi"], capture_output=True, text=True)
    check(usage.returncode == 2 and usage.stderr.strip() == "usage: finish_msi.py MSI WXS EPOCH PACKAGE_CODE",
          f"a wrong call gets the usage line: {usage.returncode}, {usage.stderr!r}")
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")
    print("every check passed")


if __name__ == "__main__":
    FINISH_MSI = sys.argv[1]
    main()
