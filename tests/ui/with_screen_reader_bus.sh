#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program as if a screen reader were listening: a private session
# bus, the accessibility bus started on it and switched on, and an X server.
#   tests/ui/with_screen_reader_bus.sh PROGRAM [ARGS...]
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ORVANE_PRIVATE_BUS:-}" ]; then
  exec env ORVANE_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
fi
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
