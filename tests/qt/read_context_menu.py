# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""read_context_menu.py APPLICATION KEY...: presses KEY... with xdotool and
prints, one a line, the items of the first popup menu that APPLICATION then
shows, as a screen reader reads them through the accessibility bus (AT-SPI),
each without its shortcut. A menu that the bus has not told of within three
seconds is closed (Escape) and opened again, three times at most; then it
exits 1."""
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

application, keys = sys.argv[1], sys.argv[2:]
items = []


def on_showing(event):
    menu = event.source
    if event.detail1 != 1 or menu.get_role() != Atspi.Role.POPUP_MENU:
        return
    if menu.get_application().get_name() != application:
        return
    for index in range(menu.get_child_count()):
        name = menu.get_child_at_index(index).get_name()
        if name:
            items.append(name.split("\t")[0])
    Atspi.event_quit()


def registered():
    desktop = Atspi.get_desktop(0)
    return any(
        desktop.get_child_at_index(index).get_name() == application
        for index in range(desktop.get_child_count()))


attempts = 0


def press():
    """Once the application is on the bus: its first events reach no one before."""
    global attempts
    if not registered():
        return True
    if attempts == 3:
        Atspi.event_quit()
        return False
    if attempts > 0:
        subprocess.run(["xdotool", "key", "Escape"], check=True)
    attempts += 1
    subprocess.run(["xdotool", "key", *keys], check=True)
    return True


listener = Atspi.EventListener.new(on_showing)
listener.register("object:state-changed:showing")
press()
GLib.timeout_add(3000, press)
GLib.timeout_add_seconds(20, lambda: Atspi.event_quit() or False)
Atspi.event_main()
print("\n".join(items))
sys.exit(0 if items else 1)
