#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a real X server (Xvfb, the xcb platform), driven as a person
# would: type an expression, press Evaluate, check the result through Copy
# and the clipboard, end with Escape; then end it with Exit while the value
# dialog waits. Both runs must end with exit status 0.
set -euo pipefail
program=$1
# shellcheck source=tests/desktop/needs.sh
. "$(dirname "$0")/needs.sh"
needs Xvfb xprop xdotool xclip /usr/bin/python3


work=$(mktemp -d)
xvfb_pid=
app_pid=
# shellcheck source=tests/desktop/end_at_exit.sh
. "$(dirname "$0")/end_at_exit.sh"
end_at_exit app_pid xvfb_pid
remove_at_exit "$work"

# shellcheck source=tests/desktop/x_server.sh
. "$(dirname "$0")/x_server.sh"
start_xvfb "$work"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

fail() { echo "x smoke test: $*" >&2; exit 1; }

# Clicks a control's centre, from its place in twips.
click_control() {  # window x y width height
  xdotool mousemove --window "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15)) click 1
}

# Starts the program with no locale set but for the settings given.
start_program() {  # [VARIABLE=VALUE...]
  local name unset=()
  mapfile -t names < <(compgen -e | grep -E '^(LANG|LANGUAGE|LC_.*)$')
  for name in "${names[@]}"; do unset+=(-u "$name"); done
  env "${unset[@]}" "$@" "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvane$' | head -n1) ||
    fail "no window \"Orvane\" appeared"
  xdotool windowfocus --sync "$window"
}

# Waits for the program to end and checks its exit status.
expect_exit_0() {
  local status=0
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end ($1)"
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "exit status $status after $1"
}

# 1. Evaluate, Copy, Escape, with no locale set, in C (neither has the UTF-8
# character set that Qt wants) and in one with a decimal comma where the
# machine has it: numbers are read and written with "." in each, and the
# program starts without a notice about the locale.
settings=("" LC_ALL=C)
locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$' && settings+=(LC_ALL=de_DE.UTF-8)
for setting in "${settings[@]}"; do
  start_program ${setting:+"$setting"}
  xdotool type --delay 20 "2 * (3 + 4.25)"
  click_control "$window" 7200 700 1300 600  # Evaluate
  click_control "$window" 5000 4800 880 495  # Copy
  copied=
  for _ in $(seq 50); do
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ -n "$copied" ] && break
    sleep 0.1
  done
  [ "$copied" = "14.5" ] || fail "clipboard holds \"$copied\", expected \"14.5\" (locale: ${setting:-none})"
  xdotool key Escape
  expect_exit_0 "Escape"
  if grep -qi locale "$work/app.log"; then
    fail "the program spoke of the locale (${setting:-none set}): $(cat "$work/app.log")"
  fi
done

# 2. Exit while the value dialog waits for a value.
start_program
xdotool type --delay 20 "<x> + 1"
click_control "$window" 7200 700 1300 600  # Evaluate
timeout 20 xdotool search --sync --onlyvisible --name '^supply variable$' >/dev/null ||
  fail "no value dialog appeared"
click_control "$window" 7200 4800 1300 495  # Exit
expect_exit_0 "Exit during the wait"
echo "x smoke test passed"
