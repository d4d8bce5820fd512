# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""What a screen reader finds of an application, through the accessibility
bus (AT-SPI), as /usr/bin/python3 screen_reader.py COMMAND PID ...; the
application is the one that process PID runs, not one of the same name that
is still ending:

  menu PID          gives the text box the focus with Tab, opens its menu
                    with the menu key, and prints, one a line, the menu's
                    items, each without its shortcut
  frame PID         prints the application's window: role and name, then
                    each control: role, name, description, the name of what
                    labels it and its states
  focus PID         waits for a control of the window to have the keyboard
                    focus, which it has only once its window is active, and
                    prints its name
  press PID BUTTON  does the named button's action, as a screen reader's
                    command to press it does
  text PID          waits for the first text box to hold text, then prints
                    the caret's offset on one line and the text after it

Each waits a few seconds at most for each thing it needs, and exits 1
without it."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def application(pid):
    """The application once it is on the bus."""
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(index)
        try:
            if child is not None and child.get_process_id() == pid:
                return child
        except GLib.Error:  # one that left the bus as it was asked
            continue
    return None


def wait_for(find, what):
    for _ in range(100):
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"no {what} within ten seconds")


def frame_of(pid):
    app = wait_for(lambda: application(pid), f"application of process {pid} on the accessibility bus")
    return wait_for(lambda: app.get_child_count() > 0 and app.get_child_at_index(0), "window")


def controls(frame):
    return [frame.get_child_at_index(index) for index in range(frame.get_child_count())]


def labelled_by(accessible):
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            return relation.get_target(0).get_name()
    return ""


def states(accessible):
    state_set = accessible.get_state_set()
    return sorted(Atspi.StateType(state).value_nick for state in state_set.get_states())


def pump_until(done, seconds):
    """Runs the bus's events until done() holds, for SECONDS at most."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while not done():
        if time.monotonic() > deadline:
            return False
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return True


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def menu(pid):
    """Each step waits for what the last one did, as a user who sees the
    screen does: a key pressed before the box has the focus, or before the
    application hears the bus's listeners, is lost, and is pressed again."""
    box = next((control for control in controls(frame_of(pid)) if control.get_role() == Atspi.Role.TEXT), None)
    if box is None:
        sys.exit("no text box")
    shown = []

    def on_showing(event):
        popup = event.source
        if (event.detail1 == 1 and popup.get_role() == Atspi.Role.POPUP_MENU
                and popup.get_application().get_process_id() == pid):
            shown.append(popup)

    def focused():
        return box.get_state_set().contains(Atspi.StateType.FOCUSED)

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")
    for _ in range(3):
        if not focused():
            key("Tab")
            if not pump_until(focused, 3):
                continue
        key("Menu")
        if pump_until(lambda: shown, 3):
            break
        key("Escape")
    if not shown:
        sys.exit("no menu showed for the box")
    popup, items = shown[0], []

    def named():
        names = (popup.get_child_at_index(index).get_name() for index in range(popup.get_child_count()))
        items[:] = [name.split("\t")[0] for name in names if name]
        return items

    pump_until(named, 3)
    print("\n".join(items))
    return 0 if items else 1


def frame(pid):
    window = frame_of(pid)
    print(f"{window.get_role_name()}: {window.get_name()}")
    for control in controls(window):
        print(f"{control.get_role_name()}: {control.get_name()} | {control.get_description()}"
              f" | labelled by: {labelled_by(control)} | {' '.join(states(control))}")
    return 0


def focus(pid):
    window = frame_of(pid)
    focused = wait_for(lambda: next((control for control in controls(window)
                                     if control.get_state_set().contains(Atspi.StateType.FOCUSED)), None),
                       "control with the keyboard focus")
    print(focused.get_name())
    return 0


def press(pid, button):
    window = frame_of(pid)
    for control in controls(window):
        if control.get_role() == Atspi.Role.PUSH_BUTTON and control.get_name() == button:
            return 0 if Atspi.Action.do_action(control, 0) else 1
    sys.exit(f"no button {button}")


def text(pid):
    window = frame_of(pid)
    box = next((control for control in controls(window) if control.get_role() == Atspi.Role.TEXT), None)
    if box is None:
        sys.exit("no text box")
    wait_for(lambda: Atspi.Text.get_character_count(box) > 0, "text in the box")
    sys.stdout.write(f"{Atspi.Text.get_caret_offset(box)}\n{Atspi.Text.get_text(box, 0, -1)}")
    return 0


if __name__ == "__main__":
    command, pid, arguments = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    commands = {"menu": lambda: menu(pid), "frame": lambda: frame(pid), "focus": lambda: focus(pid),
                "press": lambda: press(pid, arguments[0]), "text": lambda: text(pid)}
    sys.exit(commands[command]())
