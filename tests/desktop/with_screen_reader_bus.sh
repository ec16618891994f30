#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program as if a screen reader were listening: a private session
# bus, the accessibility bus started on it and switched on, and an X server.
#   tests/desktop/with_screen_reader_bus.sh PROGRAM [ARGS...]
set -euo pipefail
# shellcheck source=tests/desktop/needs.sh
. "$(dirname "$0")/needs.sh"
needs dbus-run-session dbus-send Xvfb xprop /usr/bin/python3
# shellcheck source=tests/desktop/private_session.sh
. "$(dirname "$0")/private_session.sh"
program=$1
shift
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# shellcheck source=tests/desktop/x_server.sh
. "$(dirname "$0")/x_server.sh"
start_xvfb "$work"
status=0
"$program" "$@" || status=$?
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
exit "$status"
