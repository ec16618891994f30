#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program on native Wayland under a desktop's own compositor, driven
with real input as a hand gives it (each press held about 120 ms) and read
back through the accessibility bus:

  compositor_drive.py mutter|kwin CASE [KWIN_LOG]

mutter is driven through its remote-desktop interface, kwin through its
fake-input protocol; kwin's window places and minimising come from KWin
scripts, whose print() lands in KWIN_LOG. Each case starts from the main
window just shown, and the program is left running:

  once          the program is listed once on the accessibility bus
  double-click  a double-click on the main window's title bar leaves its size
  minimised     the dialog minimised alone (mutter: Super+H), then a click on
                the main window: 5 and Return answer the dialog
  restore       the program minimised and restored: 5 and Return answer the
                dialog
  box           a click into the expression box during the wait keeps the
                keyboard there (kwin: under mutter the dialog hides the box)
"""

import os
import socket
import struct
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache beside the sources
from atspi_drive import (BUTTON, LABEL, TEXT, Atspi, Gio, GLib, applications, children, fail, find,  # noqa: E402
                         listed_once, set_text, shows, text, wait_for)

HOLD = 0.12  # seconds between a press and its release, as a hand holds it
BTN_LEFT = 0x110
KEYS = {"5": 6, "z": 44, "h": 35, "Tab": 15, "Return": 28, "Super": 125, "Shift": 42, "Alt": 56}


class MutterInput:
    """A remote-desktop session of mutter's, recording its monitor: the
    session ends with the connection that made it."""

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        session = self.call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession",
                            None, "(o)")[0]
        self.session = session
        session_id = self.property(session, "org.gnome.Mutter.RemoteDesktop.Session", "SessionId")
        screencast = self.call("/org/gnome/Mutter/ScreenCast", "org.gnome.Mutter.ScreenCast", "CreateSession",
                               GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                               "(o)", service="org.gnome.Mutter.ScreenCast")[0]
        self.stream = self.call(screencast, "org.gnome.Mutter.ScreenCast.Session", "RecordMonitor",
                                GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})), "(o)",
                                service="org.gnome.Mutter.ScreenCast")[0]
        self.node = None

        def added(_connection, _sender, _path, _interface, _signal, parameters):
            self.node = parameters.unpack()[0]

        self.bus.signal_subscribe("org.gnome.Mutter.ScreenCast", "org.gnome.Mutter.ScreenCast.Stream",
                                  "PipeWireStreamAdded", self.stream, None, Gio.DBusSignalFlags.NONE, added)
        self.call(session, "org.gnome.Mutter.RemoteDesktop.Session", "Start", None, None)
        context = GLib.MainContext.default()
        wait_for("mutter's screen cast", lambda: context.iteration(False) or self.node is not None)
        # A new virtual device loses its first event, and takes a moment to
        # reach the windows.
        self.key(KEYS["Shift"], True)
        self.key(KEYS["Shift"], False)
        self.move(1, 1)
        time.sleep(0.3)

    def call(self, path, interface, method, args, reply, service="org.gnome.Mutter.RemoteDesktop"):
        result = self.bus.call_sync(service, path, interface, method, args,
                                    GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000, None)
        return result.unpack() if result is not None else None

    def property(self, path, interface, name):
        return self.call(path, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (interface, name)),
                         "(v)")[0]

    def session_call(self, method, signature, *args):
        self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", method, GLib.Variant(signature, args), None)

    def move(self, x, y):
        self.session_call("NotifyPointerMotionAbsolute", "(sdd)", self.stream, float(x), float(y))

    def button(self, pressed):
        self.session_call("NotifyPointerButton", "(ib)", BTN_LEFT, pressed)

    def key(self, code, pressed):
        self.session_call("NotifyKeyboardKeycode", "(ub)", code, pressed)


class KwinInput:
    """kwin's fake-input protocol, spoken on the Wayland socket itself:
    requests of fixed-size arguments need no client library."""

    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.buffer = b""
        self.send(1, 1, struct.pack("<I", 2))  # wl_display.get_registry -> 2
        name = self.global_named(b"org_kde_kwin_fake_input")
        interface = self.string(b"org_kde_kwin_fake_input")
        self.send(2, 0, struct.pack("<I", name) + interface + struct.pack("<II", 4, 4))  # bind -> 4, version 4
        self.send(4, 0, self.string(b"orvane tests") + self.string(b"input as a hand gives it"))
        self.roundtrip()
        self.key(KEYS["Shift"], True)
        self.key(KEYS["Shift"], False)

    @staticmethod
    def string(value):
        data = value + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    def send(self, target, opcode, payload):
        self.socket.sendall(struct.pack("<II", target, ((8 + len(payload)) << 16) | opcode) + payload)

    def events(self):
        while True:
            while len(self.buffer) >= 8:
                target, word = struct.unpack_from("<II", self.buffer)
                size = word >> 16
                if len(self.buffer) < size:
                    break
                payload, self.buffer = self.buffer[8:size], self.buffer[size:]
                yield target, word & 0xFFFF, payload
            data = self.socket.recv(65536)
            if not data:
                fail("kwin closed the connection")
            self.buffer += data

    def global_named(self, wanted):
        self.send(1, 0, struct.pack("<I", 3))  # wl_display.sync -> 3
        found = None
        for target, opcode, payload in self.events():
            if target == 2 and opcode == 0:
                name, length = struct.unpack_from("<II", payload)
                if payload[8:8 + length - 1] == wanted:
                    found = name
            elif target == 3:
                break
        if found is None:
            fail(f"kwin offers no {wanted.decode()}")
        return found

    def roundtrip(self):
        self.send(1, 0, struct.pack("<I", 5))  # wl_display.sync -> 5
        for target, opcode, _ in self.events():
            if target == 1 and opcode == 0:
                fail("kwin refused a request")
            if target == 5:
                return

    def move(self, x, y):
        self.send(4, 9, struct.pack("<ii", int(x * 256), int(y * 256)))
        self.roundtrip()

    def button(self, pressed):
        self.send(4, 2, struct.pack("<II", BTN_LEFT, 1 if pressed else 0))
        self.roundtrip()

    def key(self, code, pressed):
        self.send(4, 10, struct.pack("<II", code, 1 if pressed else 0))
        self.roundtrip()


class Hand:
    def __init__(self, device):
        self.device = device

    def click(self, x, y):
        self.device.move(x, y)
        time.sleep(0.05)
        self.device.button(True)
        time.sleep(HOLD)
        self.device.button(False)

    def double_click(self, x, y):
        self.device.move(x, y)
        time.sleep(0.05)
        for _ in range(2):
            self.device.button(True)
            time.sleep(0.06)
            self.device.button(False)
            time.sleep(0.06)

    def chord(self, *names):
        for name in names:
            self.device.key(KEYS[name], True)
        time.sleep(HOLD)
        for name in reversed(names):
            self.device.key(KEYS[name], False)
        time.sleep(0.05)

    def type(self, *names):
        for name in names:
            self.chord(name)


class KwinWindows:
    """Window places and states through KWin scripts; each prints its
    answer on kwin's standard error, which goes to the log."""

    def __init__(self, log):
        self.log = log
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.runs = 0

    def script(self, body):
        self.runs += 1
        mark = f"orvane-{os.getpid()}-{self.runs}"
        with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as file:
            file.write(body.replace("MARK", mark))
        try:
            number = self.bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                                        GLib.Variant("(ss)", (file.name, mark)), GLib.VariantType("(i)"),
                                        Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
            self.bus.call_sync("org.kde.KWin", f"/Scripting/Script{number}", "org.kde.kwin.Script", "run", None,
                               None, Gio.DBusCallFlags.NONE, 5000, None)
            line = wait_for(f"the answer of KWin script {mark}", lambda: self.answer(mark), timeout=10)
            self.bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                               GLib.Variant("(s)", (mark,)), None, Gio.DBusCallFlags.NONE, 5000, None)
            return line
        finally:
            os.unlink(file.name)

    def answer(self, mark):
        with open(self.log, errors="replace") as log:
            for line in log:
                if f"{mark}:" in line:
                    return line.split(f"{mark}:", 1)[1].strip()
        return None

    def frame(self, caption):
        """The window's frame (x, y, width, height) in logical pixels."""
        found = self.script(f"""
            const found = workspace.stackingOrder.filter(w => w.caption === "{caption}");
            print("MARK:" + found.map(w => [w.frameGeometry.x, w.frameGeometry.y,
                                            w.frameGeometry.width, w.frameGeometry.height].join(" ")).join(";"));
        """)
        if not found:
            return None
        return tuple(float(v) for v in found.split(";")[0].split())

    def set_minimised(self, minimised, caption="Orvane"):
        """Minimises or restores the window, and its dialogs with it, as
        kwin does; a restored window is activated, as from a task bar."""
        state = "true" if minimised else "false"
        self.script(f"""
            const found = workspace.stackingOrder.find(w => w.caption === "{caption}");
            found.minimized = {state};
            if (!{state}) workspace.activeWindow = found;
            print("MARK:" + found.minimized);
        """)


def window(title, state=Atspi.StateType.SHOWING):
    for application in applications():
        for found in children(application):
            if found is not None and found.get_name() == title and found.get_state_set().contains(state):
                return found
    return None


def size(accessible):
    extents = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
    return extents.width, extents.height


class Program:
    def __init__(self, compositor, log):
        self.compositor = compositor
        self.hand = Hand(MutterInput() if compositor == "mutter" else KwinInput())
        self.kwin = KwinWindows(log) if compositor == "kwin" else None
        self.main = wait_for("the main window", lambda: window("Orvane", Atspi.StateType.ACTIVE))
        self.width, self.height = size(self.main)

    def frame(self):
        """The main window's frame on the screen: kwin says where it is;
        mutter puts a program's first window in the middle of the screen."""
        if self.kwin:
            return wait_for("the main window's place", lambda: self.kwin.frame("Orvane"))
        title = self.title_height()
        return (1920 - self.width) / 2, (1080 - self.height - title) / 2, self.width, self.height + title

    def title_height(self):
        # Qt's own title bar under mutter; the AT-SPI extents are those of
        # the client area.
        return 37

    def at(self, x, y):
        """A point of the main window's client area, in screen pixels."""
        left, top, width, height = self.frame()
        return left + x + (width - self.width) / 2, top + y + (height - self.height)

    def click_control(self, role, name, down=0.5):
        """A click in the middle of the control, or as far down as asked."""
        control = find(self.main, role, name)
        extents = Atspi.Component.get_extents(control, Atspi.CoordType.WINDOW)
        self.hand.click(*self.at(extents.x + extents.width / 2, extents.y + extents.height * down))

    def ask_for_x(self):
        set_text(find(self.main, TEXT, "Expression"), "<x> + 1")
        self.click_control(BUTTON, "Evaluate")
        wait_for("the value dialog", lambda: window("supply variable"))
        return wait_for("the value dialog to have the keyboard",
                        lambda: window("supply variable", Atspi.StateType.ACTIVE))

    def answered_6(self, what):
        self.hand.type("5", "Return")
        wait_for(f"the answer 5 to reach the dialog {what}", lambda: window("supply variable") is None, timeout=10)
        wait_for("the result 6", lambda: shows(self.main, "6"))


def once(_program):
    listed_once()


def double_click(program):
    left, top, width, _ = program.frame()
    program.hand.double_click(left + width / 2, top + program.title_height() / 2 if not program.kwin else top + 12)
    time.sleep(1)
    if size(program.main) != (program.width, program.height):
        fail(f"the main window is {size(program.main)} after a double-click on its title bar, "
             f"not {(program.width, program.height)}")
    if program.kwin and program.kwin.frame("Orvane")[2:] != (width, program.frame()[3]):
        fail("kwin changed the main window's frame after a double-click on its title bar")


def minimise_dialog(program):
    """The dialog minimised alone, with the pointer on the main window."""
    program.hand.device.move(*program.at(30, 300))
    if program.kwin:
        # kwin keeps a dialog up while its owner is: asked to minimise it
        # alone, it may refuse.
        program.kwin.set_minimised(True, "supply variable")
    else:
        program.hand.chord("Super", "h")
    time.sleep(0.5)


def minimised(program):
    program.ask_for_x()
    minimise_dialog(program)
    program.click_control(LABEL, "Result")
    wait_for("the dialog to take the keyboard back", lambda: window("supply variable", Atspi.StateType.ACTIVE))
    program.answered_6("after it was minimised alone")


def restore(program):
    """Minimised as each desktop lets the user, restored with the pointer
    elsewhere, as on a task bar: kwin minimises the dialog with its owner;
    under mutter the dialog goes first, then the main window, and the
    window switcher brings the main window back."""
    program.ask_for_x()
    if program.kwin:
        program.hand.device.move(640, 990)
        program.kwin.set_minimised(True)
    else:
        minimise_dialog(program)
        wait_for("the main window to have the keyboard", lambda: window("Orvane", Atspi.StateType.ACTIVE))
        program.hand.chord("Super", "h")
        program.hand.device.move(960, 1070)
    wait_for("the program to be minimised", lambda: window("Orvane", Atspi.StateType.ACTIVE) is None and
             window("supply variable", Atspi.StateType.ACTIVE) is None)
    time.sleep(0.5)
    if program.kwin:
        program.kwin.set_minimised(False)
    else:
        program.hand.chord("Alt", "Tab")
    wait_for("the dialog to take the keyboard", lambda: window("supply variable", Atspi.StateType.ACTIVE))
    program.answered_6("after the program was restored")


def box(program):
    program.ask_for_x()
    program.click_control(TEXT, "Expression", down=0.1)  # above the centred dialog
    wait_for("the main window to take the keyboard", lambda: window("Orvane", Atspi.StateType.ACTIVE))
    program.hand.type("z", "z")
    expression = find(program.main, TEXT, "Expression")
    wait_for("zz in the expression box", lambda: text(expression).endswith("zz"))
    if window("supply variable", Atspi.StateType.ACTIVE):
        fail("the dialog took the keyboard after a click into the expression box")


CASES = {"once": once, "double-click": double_click, "minimised": minimised, "restore": restore, "box": box}


def main():
    compositor, case = sys.argv[1], sys.argv[2]
    log = sys.argv[3] if len(sys.argv) > 3 else None
    CASES[case](Program(compositor, log))


if __name__ == "__main__":
    main()
