#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's check for a display before it starts. Where no display can
# be reached the program says so in one line on standard error, naming the
# displays it tried, and ends with status 1, not with an abort and a core
# dump: with no display set, with an X display that does not answer, and
# with a Wayland socket that nobody listens on. A platform the user chose
# that needs no display is left alone, and an X server whose only client the
# program is does not lose it to the check.
#   tests/desktop/display_check_test.sh PROGRAM
set -euo pipefail
program=$1
# shellcheck source=tests/desktop/needs.sh
. "$(dirname "$0")/needs.sh"
needs Xvfb xdotool /usr/bin/python3


work=$(mktemp -d)
app_pid=
xvfb_pid=
# shellcheck source=tests/desktop/end_at_exit.sh
. "$(dirname "$0")/end_at_exit.sh"
end_at_exit app_pid xvfb_pid
remove_at_exit "$work"
fail() { echo "display check test: $*" >&2; exit 1; }

runtime=$work/runtime
mkdir -m 0700 "$runtime"
# A display number that no X server holds.
number=70
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
dead_x=:$number
# The socket of a compositor that has gone: still there, but nobody listens.
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/gone-0"

# Runs the program with only the environment given, and checks that it ends
# at once with status 1 and exactly the line expected on standard error.
expect_line() {  # what expected-line variable=value...
  local what=$1 expected=$2 status=0
  shift 2
  env -i PATH="$PATH" HOME="$work" "$@" timeout 20 "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1; standard error: $(head -c 400 "$work/err")"
  [ "$(cat "$work/err")" = "$expected" ] ||
    fail "$what: standard error holds \"$(cat "$work/err")\", expected \"$expected\""
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: the line does not end in a line break"
  [ ! -s "$work/out" ] || fail "$what: wrote to standard output"
}

none="orvane: no display could be reached:"
expect_line "no display set" \
  "$none DISPLAY is not set; tried the Wayland display \"wayland-0\"" XDG_RUNTIME_DIR="$runtime"
expect_line "no display set, nor a runtime directory" \
  "$none DISPLAY is not set; tried the Wayland display \"wayland-0\" (XDG_RUNTIME_DIR is not set)"
expect_line "an X display that does not answer" \
  "$none tried the X display \"$dead_x\" and the Wayland display \"wayland-0\"" XDG_RUNTIME_DIR="$runtime" DISPLAY="$dead_x"
expect_line "an X display that does not answer, X11 chosen" \
  "$none tried the X display \"$dead_x\"" XDG_RUNTIME_DIR="$runtime" DISPLAY="$dead_x" QT_QPA_PLATFORM=xcb
expect_line "X11 chosen, no display set" "$none DISPLAY is not set" QT_QPA_PLATFORM=xcb
expect_line "a dead Wayland socket" \
  "$none DISPLAY is not set; tried the Wayland display \"gone-0\"" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=gone-0
expect_line "a dead Wayland socket given by its path, Wayland chosen" \
  "$none tried the Wayland display \"$runtime/gone-0\"" WAYLAND_DISPLAY="$runtime/gone-0" QT_QPA_PLATFORM=wayland
expect_line "a dead X display and a dead Wayland socket" \
  "$none tried the X display \"$dead_x\" and the Wayland display \"gone-0\"" XDG_RUNTIME_DIR="$runtime" \
  DISPLAY="$dead_x" WAYLAND_DISPLAY=gone-0

# A platform without a display, chosen by the user, is left to Qt: the
# program starts, and is still running two seconds later.
for how in variable argument; do
  settings=()
  arguments=()
  if [ "$how" = variable ]; then settings=(QT_QPA_PLATFORM=offscreen); else arguments=(-platform offscreen); fi
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$runtime" DISPLAY="$dead_x" "${settings[@]}" \
    "$program" "${arguments[@]}" >"$work/out" 2>"$work/err" </dev/null &
  app_pid=$!
  sleep 2
  kill -0 "$app_pid" 2>/dev/null || fail "with the offscreen platform chosen by $how the program ended: $(cat "$work/err")"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
done
# An X server that ends as its last client leaves, as one that resets then
# keeps new clients waiting or refuses them: the check's connection must
# stay until the program has its own. This test connects only once the
# program has, lest it be the client that leaves first.
# shellcheck source=tests/desktop/x_server.sh
. "$(dirname "$0")/x_server.sh"
launch_xvfb "$work" -screen 0 1280x1024x24 -terminate || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$runtime" DISPLAY="$x_display" "$program" \
  >"$work/out" 2>"$work/err" </dev/null &
app_pid=$!
connected() { find "/proc/$app_pid/fd" -lname 'socket:*' 2>/dev/null | grep -q .; }
for _ in $(seq 200); do connected && break; sleep 0.1; done
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "on an X server of its own the program ended: $(cat "$work/err")"
kill -0 "$xvfb_pid" 2>/dev/null || fail "the X server ended: the program left it without a client"
shown() { DISPLAY=$x_display xdotool search --onlyvisible --name '^Orvane$' >/dev/null 2>&1; }
for _ in $(seq 200); do shown && break; sleep 0.1; done
shown || fail "on an X server of its own the program showed no window"
echo "display check test passed"
