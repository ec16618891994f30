#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on Wayland, in weston's headless compositor, which has no
# keyboard: driven through the accessibility bus, it evaluates the sample
# expression, asks for a variable, and Exit ends it with status 0. Then its
# choice of window system where an X display is there as well: X11 under a
# Wayland session, Wayland when the user asks for it with QT_QPA_PLATFORM.
# With Qt's GTK 3 theme, as GNOME users have it, on Wayland and on X11, the
# accessibility bus lists the program once.
#   tests/desktop/wayland_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
# shellcheck source=tests/desktop/needs.sh
. "$(dirname "$0")/needs.sh"
needs dbus-run-session weston Xvfb xdotool xprop /usr/bin/python3
if ! compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null; then
  echo "missing: Qt's GTK 3 platform theme (scripts/install-deps --test installs it)" >&2
  [ -n "${ORVANE_REQUIRE_DESKTOP_TOOLS:-}" ] && exit 1
  exit 77
fi

# shellcheck source=tests/desktop/private_session.sh
. "$here/private_session.sh"


xvfb_pid=
weston_pid=
app_pid=
# shellcheck source=tests/desktop/end_at_exit.sh
. "$here/end_at_exit.sh"
end_at_exit app_pid weston_pid xvfb_pid

run=
fail() {
  echo "wayland test${run:+ ($run)}: $*" >&2
  [ -n "$run" ] && [ -s "$work/$run.log" ] && { grep -v '^\[' "$work/$run.log" | tail -n 20 >&2 || true; }
  [ -s "$work/weston.log" ] && { echo "--- weston log:" >&2; tail -n 20 "$work/weston.log" >&2; }
  exit 1
}

unset QT_QPA_PLATFORM XDG_SESSION_TYPE DISPLAY WAYLAND_DISPLAY

# Accessibility switched on, as a screen reader would.
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

weston --no-config --backend=headless-backend.so --socket=orvane-test --idle-time=0 \
  --log="$work/weston.log" >/dev/null 2>&1 &
# shellcheck disable=SC2034  # ended at exit by its name
weston_pid=$!
for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/orvane-test" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/orvane-test" ] || fail "weston did not start"
wayland_display=orvane-test

# shellcheck source=tests/desktop/x_server.sh
. "$here/x_server.sh"
start_xvfb "$work"
x_display=$DISPLAY
unset DISPLAY

# Starts the program with the given environment.
start() {  # name env...
  run=$1; shift
  env "$@" "$program" >"$work/$run.log" 2>&1 &
  app_pid=$!
}
on_x() { DISPLAY=$x_display xdotool search --onlyvisible --name '^Orvane$' >/dev/null 2>&1; }
drive() { /usr/bin/python3 "$here/atspi_drive.py" "$@" || fail "driving the program failed"; }
expect_exit_0() {
  for _ in $(seq 200); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Exit"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "exit status $status after Exit"
}

# The program has a window on one display only. The accessibility bus sees
# it shown wherever it is; where no X server shows it, it is on Wayland.

# 1. Only Wayland, with no X display to turn to: a whole session.
start wayland WAYLAND_DISPLAY=$wayland_display QT_QPA_PLATFORMTHEME=gtk3
drive once session
expect_exit_0

# 2. A Wayland session with Xwayland: X11 is preferred.
start xwayland WAYLAND_DISPLAY=$wayland_display XDG_SESSION_TYPE=wayland DISPLAY="$x_display" QT_QPA_PLATFORMTHEME=gtk3
for _ in $(seq 200); do on_x && break; sleep 0.05; done
on_x || fail "the program did not open its window on the X display"
drive once
expect_exit_0

# 3. The same, with Wayland chosen by the user: shown, and for a second
# not on the X display.
start chosen WAYLAND_DISPLAY=$wayland_display XDG_SESSION_TYPE=wayland DISPLAY="$x_display" QT_QPA_PLATFORM=wayland
drive shown
for _ in $(seq 20); do
  on_x && fail "the program did not follow QT_QPA_PLATFORM=wayland: its window is on the X display"
  sleep 0.05
done
drive exit
expect_exit_0
echo "wayland test passed"
