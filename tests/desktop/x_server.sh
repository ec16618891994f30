# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that run the program on a real X server.
#   start_xvfb DIR   starts Xvfb on a display number of its own choosing,
#                    exports DISPLAY and sets xvfb_pid; its log goes to DIR.
#   start_wm WM DIR  starts openbox, xfwm4, kwin_x11 or mutter (as an X11
#                    window manager) on it, sets wm_pid, and returns once the
#                    window manager frames new windows.
# X servers started at the same moment by other tests can take each other's
# socket; a server that cannot be reached is replaced by a new one. The
# server does not reset when its last client leaves (after the check below,
# say): a client connecting during a reset would be refused.

start_xvfb() {
  local dir=$1 try
  for try in 1 2 3 4 5; do
    rm -f "$dir/display"
    exec {display_fd}>"$dir/display"
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec {display_fd}>&-
    for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
    if [ -s "$dir/display" ]; then
      DISPLAY=":$(head -n1 "$dir/display")"
      export DISPLAY
      xprop -root >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null && return 0
    fi
    kill "$xvfb_pid" 2>/dev/null || true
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
