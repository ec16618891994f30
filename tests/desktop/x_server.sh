# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that run the program on a real X server.
#   launch_xvfb DIR OPTION...
#                    starts Xvfb with the OPTIONs on a display number of its
#                    own choosing, sets xvfb_pid and x_display; its log goes
#                    to DIR.
#   start_xvfb DIR   starts one that answers, and exports DISPLAY.
#   start_wm WM DIR  starts openbox, xfwm4, kwin_x11 or mutter (as an X11
#                    window manager) on it, sets wm_pid, and returns once the
#                    window manager frames new windows.
# A server answers only on its socket under /tmp/.X11-unix, not on the
# abstract socket of that name, which every process on this network reaches,
# in other roots and containers too. Clients try the abstract name first,
# and X servers elsewhere claim their number by it, so the test holds it
# while its server runs: bound but not listening, it keeps other servers
# off the number and refuses clients, which then use the socket under /tmp.
# The server does not reset when its last client leaves (after the check
# below, say): a client connecting during a reset would be refused.

# hold_display NUMBER: holds the abstract name of display NUMBER until this
# test ends, and sets holder_pid; fails where the name is taken.
hold_display() {
  local held=
  exec {hold_fd}< <(python3 -c '
import os, select, socket, sys
name = socket.socket(socket.AF_UNIX)
try:
    name.bind("\0/tmp/.X11-unix/X" + sys.argv[1])
except OSError:
    sys.exit(1)
print("held", flush=True)
select.select([os.pidfd_open(int(sys.argv[2]))], [], [])
' "$1" "$$")
  holder_pid=$!
  read -r -u "$hold_fd" held || true
  exec {hold_fd}<&-
  [ "$held" = held ]
}

launch_xvfb() {
  local dir=$1 number=0
  shift
  for _ in $(seq 20); do
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
    if hold_display "$number"; then
      Xvfb ":$number" -nolisten tcp -nolisten local "$@" >"$dir/xvfb.log" 2>&1 &
      xvfb_pid=$!
      # Up once its lock file names it: a lock that names another server
      # means that one took the number first.
      for _ in $(seq 100); do
        if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$number-lock")" = "$xvfb_pid" ] && [ -S "/tmp/.X11-unix/X$number" ]; then
          # shellcheck disable=SC2034  # for the test that sourced this file
          x_display=:$number
          return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
      done
      kill "$xvfb_pid" 2>/dev/null || true
      wait "$xvfb_pid" 2>/dev/null || true
    fi
    kill "$holder_pid" 2>/dev/null || true
    number=$((number + 1))
  done
  return 1
}

start_xvfb() {
  local dir=$1 try
  for try in 1 2 3 4 5; do
    if launch_xvfb "$dir" -screen 0 1280x1024x24 -noreset; then
      DISPLAY=$x_display
      export DISPLAY
      xprop -root >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null && return 0
    fi
    kill "$xvfb_pid" "$holder_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  echo "Xvfb did not start (tried $try times):" >&2
  cat "$dir/xvfb.log" >&2
  return 1
}

# The window manager is ready once it frames a new window. A window shown
# while it starts up can go unmanaged, so the probe is shown again until one
# is framed.
frames_a_probe() {
  local pid probe
  xmessage -name orvane-probe -geometry +0+0 probe >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 40); do
    probe=$(xdotool search --onlyvisible --classname '^orvane-probe$' 2>/dev/null | head -n1)
    if [ -n "$probe" ] && xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
      break
    fi
    probe=
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$probe" ]
}

start_wm() {
  local wm=$1 dir=$2
  case $wm in
    openbox) openbox --sm-disable >"$dir/wm.log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$dir/wm.log" 2>&1 & ;;
    kwin_x11) kwin_x11 >"$dir/wm.log" 2>&1 & ;;
    mutter) mutter --x11 --sm-disable >"$dir/wm.log" 2>&1 & ;;
    *) echo "unknown window manager $wm" >&2; return 1 ;;
  esac
  # shellcheck disable=SC2034  # for the test that sourced this file
  wm_pid=$!
  for _ in $(seq 10); do frames_a_probe && return 0; done
  echo "$wm does not frame windows" >&2
  return 1
}
