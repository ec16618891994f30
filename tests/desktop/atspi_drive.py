#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the running program through the accessibility bus, where no keys
can be typed (a compositor without a keyboard): presses buttons, fills in the
boxes and reads them back.

  atspi_drive.py session   Example and Evaluate, then an expression with a
                           variable answered in the value dialog, then Exit
  atspi_drive.py once      the program is listed once on the bus, then Exit
  atspi_drive.py exit      only Exit
  atspi_drive.py shown     nothing, once the main window is shown
Steps may be given together (once session): each in turn, then Exit.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

SAMPLE = "int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)"
SAMPLE_STANDARDISED = "int ( 57 ^ 2.09 ) mod 3 - sin ( 0.1736 + pi / 3 ) + 1 / ( 1 - 1 / 1.067 ^ 23 )"
SAMPLE_RESULT = "0.350980360306356"

# Roles by their values: their names differ between releases of AT-SPI
# ("push button" is "button" in newer ones).
BUTTON = Atspi.Role.PUSH_BUTTON
TEXT = Atspi.Role.TEXT
LABEL = Atspi.Role.LABEL


def fail(message):
    print(f"atspi drive: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = probe()
            if found:
                return found
        except GLib.Error:
            pass  # an object that went away while it was asked
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def find(root, role, name=None):
    """The first object below root with this role (and name), depth first."""
    for child in children(root):
        if child is None:
            continue
        if child.get_role() == role and name in (None, child.get_name()):
            return child
        below = find(child, role, name)
        if below is not None:
            return below
    return None


def applications():
    """The program's entries on the bus: Qt's bridge lists it once."""
    return [a for a in children(Atspi.get_desktop(0)) if a is not None and a.get_name() == "orvane"]


def listed_once():
    time.sleep(1)  # a second bridge registers as its toolkit starts
    listed = len(applications())
    if listed != 1:
        fail(f"the program is listed {listed} times on the accessibility bus")


def showing_window(title):
    for application in applications():
        for window in children(application):
            if window.get_name() == title and window.get_state_set().contains(Atspi.StateType.SHOWING):
                return window
    return None


def text(accessible):
    return Atspi.Text.get_text(accessible, 0, -1)


def shows(root, wanted):
    """Whether a label below root shows the text (spaces and line breaks
    around it aside), as its name, its description or its text."""
    for child in children(root):
        if child is None:
            continue
        if child.get_role() == LABEL:
            seen = [child.get_name(), child.get_description()]
            if "Text" in child.get_interfaces():
                seen.append(text(child))
            if any((s or "").strip() == wanted for s in seen):
                return True
        if shows(child, wanted):
            return True
    return False


class Bus:
    """The accessibility bus, for presses that do not wait for the handler:
    a press that opens the value dialog returns only once it is answered."""

    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None)
        address = reply.unpack()[0]
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def press(self, button):
        self.connection.call(button.app.bus_name, button.path, "org.a11y.atspi.Action", "DoAction",
                             GLib.Variant("(i)", (0,)), None, Gio.DBusCallFlags.NO_AUTO_START, -1, None, None)
        self.connection.flush_sync(None)


def button(window, caption):
    found = find(window, BUTTON, caption)
    if found is None:
        fail(f'no button "{caption}" in "{window.get_name()}"')
    return found


def set_text(box, value):
    Atspi.EditableText.set_text_contents(box, value)
    wait_for(f'"{value}" in {box.get_name()}', lambda: text(box) == value)


def session(bus, main):
    expression = find(main, TEXT, "Expression")
    standardised = find(main, TEXT, "standardised  form")
    if expression is None or standardised is None:
        fail("the expression or the standardised-form box is missing")

    bus.press(button(main, "Example"))
    wait_for("the sample expression", lambda: text(expression) == SAMPLE)
    bus.press(button(main, "Evaluate"))
    wait_for("the sample's standardised form", lambda: text(standardised) == SAMPLE_STANDARDISED)
    wait_for("the sample's result", lambda: shows(main, SAMPLE_RESULT))

    set_text(expression, "<x> + 1")
    bus.press(button(main, "Evaluate"))
    dialog = wait_for("the value dialog", lambda: showing_window("supply variable"))
    if not shows(dialog, "enter a value for <X>"):
        fail("the value dialog does not ask for <X>")
    value = wait_for("the value box", lambda: find(dialog, TEXT))
    set_text(value, "41")
    bus.press(button(dialog, "OK"))
    wait_for("the dialog to hide", lambda: showing_window("supply variable") is None)
    wait_for("the where line", lambda: "where    <x> = 41" in text(standardised))
    wait_for("the result 42", lambda: shows(main, "42"))


def main():
    steps = sys.argv[1:] or ["session"]
    bus = Bus()
    window = wait_for("the main window", lambda: showing_window("Orvane"))
    if steps == ["shown"]:
        return
    for step in steps:
        if step == "once":
            listed_once()
        elif step == "session":
            session(bus, window)
    bus.press(button(window, "Exit"))


if __name__ == "__main__":
    main()
