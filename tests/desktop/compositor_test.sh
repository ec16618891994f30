#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on native Wayland, as a user gets it who asks for it with
# QT_QPA_PLATFORM=wayland, under the compositors of GNOME and KDE Plasma:
#   tests/desktop/compositor_test.sh mutter|kwin PROGRAM
# mutter runs headless with a virtual monitor, kwin_wayland on its X11
# backend inside a private Xvfb. Input is real, pressed and released as a
# hand does (compositor_drive.py, which lists the cases). Each case starts
# the program afresh with the desktop's platform theme and ends it with Exit,
# status 0. Both compositors come with Debian 13; on an older release the
# test is skipped. ORVANE_COMPOSITOR_CASES, where set, names the cases to run.
set -euo pipefail
compositor=$1
program=$2
here=$(dirname "$0")
# shellcheck source=tests/desktop/needs.sh
. "$here/needs.sh"

release=$(sed -n 's/^VERSION_ID="\{0,1\}\([0-9]*\).*/\1/p' /etc/os-release)
if [ "${release:-0}" -lt 13 ]; then
  echo "skipped: the compositors of Debian ${release:-?} are not those of Debian 13" >&2
  exit 77
fi
case $compositor in
  mutter)
    needs dbus-run-session mutter pipewire wireplumber /usr/bin/python3
    cases=(once double-click minimised restore)
    ;;
  kwin)
    needs dbus-run-session kwin_wayland Xvfb xprop /usr/bin/python3
    cases=(once double-click minimised restore box)
    ;;
  *) echo "usage: compositor_test.sh mutter|kwin PROGRAM" >&2; exit 2 ;;
esac
read -r -a cases <<<"${ORVANE_COMPOSITOR_CASES:-${cases[*]}}"

# shellcheck source=tests/desktop/private_session.sh
. "$here/private_session.sh"

xvfb_pid=
pipewire_pids=()
compositor_pid=
app_pid=
# shellcheck source=tests/desktop/end_at_exit.sh
. "$here/end_at_exit.sh"
end_at_exit app_pid compositor_pid pipewire_pids xvfb_pid

case=
fail() {
  echo "$compositor test${case:+, $case}: $*" >&2
  for log in app compositor; do
    [ -s "$work/$log.log" ] && { echo "--- $log log:" >&2; grep -v 'js: orvane-' "$work/$log.log" | tail -n 20 >&2; }
  done
  exit 1
}

unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE DISPLAY WAYLAND_DISPLAY
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true
export WAYLAND_DISPLAY=orvane-$compositor
socket=$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY

if [ "$compositor" = mutter ]; then
  # Its remote desktop and screen casts, which the input goes through, need
  # PipeWire with a session manager.
  pipewire >"$work/pipewire.log" 2>&1 &
  pipewire_pids+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.05; done
  wireplumber >>"$work/pipewire.log" 2>&1 &
  pipewire_pids+=($!)
  mutter --headless --wayland --no-x11 --virtual-monitor 1920x1080 --wayland-display="$WAYLAND_DISPLAY" \
    >"$work/compositor.log" 2>&1 &
  theme=(XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3)
else
  # shellcheck source=tests/desktop/x_server.sh
  . "$here/x_server.sh"
  start_xvfb "$work"
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 kwin_wayland --x11-display "$DISPLAY" --width 1280 --height 1000 \
    --socket "$WAYLAND_DISPLAY" --no-lockscreen >"$work/compositor.log" 2>&1 &
  unset DISPLAY
  theme=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6 KDE_FULL_SESSION=true)
fi
# shellcheck disable=SC2034  # ended at exit by its name
compositor_pid=$!
for _ in $(seq 200); do [ -S "$socket" ] && break; sleep 0.05; done
[ -S "$socket" ] || fail "$compositor did not start"
if [ "$compositor" = mutter ]; then
  for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.gnome.Mutter.RemoteDesktop /org/gnome/Mutter/RemoteDesktop \
      org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
    sleep 0.05
  done
fi

# One case on a program started afresh; its failure is reported with the
# logs, and the program ended, before the next case.
report() {
  echo "$compositor test, $case: $*" >&2
  [ -s "$work/app.log" ] && { echo "--- program log:" >&2; tail -n 20 "$work/app.log" >&2; }
  return 1
}
run_case() {
  env QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${theme[@]}" "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  /usr/bin/python3 "$here/compositor_drive.py" "$compositor" "$case" "$work/compositor.log" || { report failed; return 1; }
  /usr/bin/python3 "$here/atspi_drive.py" exit || { report "Exit could not be pressed"; return 1; }
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && { report "the program did not end after Exit"; return 1; }
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || { report "exit status $status after Exit"; return 1; }
  echo "$compositor test, $case: passed"
}

failed=()
for case in "${cases[@]}"; do
  run_case && continue
  failed+=("$case")
  [ -n "$app_pid" ] && { kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null || true; app_pid=; }
done
((${#failed[@]} == 0)) || { echo "$compositor test failed: ${failed[*]}" >&2; exit 1; }
echo "$compositor test passed"
