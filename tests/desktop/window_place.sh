# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that read where the window manager put a window:
#   place WINDOW           prints "x y width height left right top bottom":
#                          the client area on the screen and the frame the
#                          window manager draws around it; nothing until the
#                          window is mapped and framed.
#   settled_place WINDOW   waits until the window is framed and has stood
#                          still for a moment, then prints its place; calls
#                          the test's own fail after twenty seconds.

place() {
  local info extents
  info=$(xwininfo -id "$1" 2>/dev/null) || return 0
  grep -q 'Map State: IsViewable' <<<"$info" || return 0
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
  [ -n "$extents" ] || return 0
  awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
       /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}' <<<"$info" | tr '\n' ' '
  echo "$extents"
}

settled_place() {
  local last="" now="" same=0
  for _ in $(seq 400); do
    now=$(place "$1")
    if [ -n "$now" ] && [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 4 ] && { echo "$now"; return 0; }
    else
      same=0
    fi
    last=$now
    sleep 0.05
  done
  fail "window $1 did not settle (last seen: ${now:-not mapped})"
}
