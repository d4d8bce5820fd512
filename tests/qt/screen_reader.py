# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""What a screen reader finds of an application, through the accessibility
bus (AT-SPI), as /usr/bin/python3 screen_reader.py COMMAND PID ...; the
application is the one that process PID runs, not one of the same name that
is still ending:

  menu PID KEY...   presses KEY... with xdotool and prints, one a line, the
                    items of the first popup menu the application then
                    shows, each without its shortcut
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

Each waits ten seconds at most for what it needs, and exits 1 without it."""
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


def menu(pid, keys):
    items = []
    attempts = 0

    def on_showing(event):
        popup = event.source
        if event.detail1 != 1 or popup.get_role() != Atspi.Role.POPUP_MENU:
            return
        if popup.get_application().get_process_id() != pid:
            return
        for index in range(popup.get_child_count()):
            item = popup.get_child_at_index(index).get_name()
            if item:
                items.append(item.split("\t")[0])
        Atspi.event_quit()

    def press():
        """Once the application is on the bus: its first events reach no one
        before. A menu the bus has not told of is closed and opened again."""
        nonlocal attempts
        if application(pid) is None:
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
    commands = {"menu": lambda: menu(pid, arguments), "frame": lambda: frame(pid), "focus": lambda: focus(pid),
                "press": lambda: press(pid, arguments[0]), "text": lambda: text(pid)}
    sys.exit(commands[command]())
