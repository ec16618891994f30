#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The value dialog's wait at a person's pace, under a real window manager on
# Xvfb:
#   tests/desktop/wait_test.sh openbox|xfwm4 PROGRAM
# Every click is pressed, held for 120 ms and released, as a hand clicks; a
# click that is released at once hides what happens between the two. Each
# case starts the program afresh, types <x> + 1 and clicks Evaluate; while
# the dialog asks for <x>:
#   exit          a click on Exit ends the program;
#   close         a click on the main window's close control ends it;
#   typing        a click into the expression box and zz typed there: Ctrl+A
#                 then puts "<x> + 1zz" in the primary selection;
#   escape        Escape typed in the expression box ends the program;
#   double-click  a double-click on Evaluate, then 5 and Return: Copy gives 6;
#   restore       the main window minimised and restored, then 5 and Return:
#                 Copy gives 6;
#   paste         " 7" and a line feed pasted into the value box, then
#                 Return: Copy gives 8.
# Every case is run and reported; the test fails if any of them did.
# ORVANE_WAIT_CASES, where set, names the cases to run.
set -euo pipefail
wm=$1
program=$2
# shellcheck source=tests/desktop/needs.sh
. "$(dirname "$0")/needs.sh"
needs dbus-run-session Xvfb "$wm" xdotool xprop xwininfo xmessage xclip /usr/bin/python3

# xfwm4 reads its settings from xfconf, which it reaches over a session bus.
# shellcheck source=tests/desktop/private_session.sh
. "$(dirname "$0")/private_session.sh"

xvfb_pid=
wm_pid=
# shellcheck source=tests/desktop/end_at_exit.sh
. "$(dirname "$0")/end_at_exit.sh"
end_at_exit wm_pid xvfb_pid

unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# shellcheck source=tests/desktop/x_server.sh
. "$(dirname "$0")/x_server.sh"
start_xvfb "$work"
start_wm "$wm" "$work" || { echo "$wm did not start" >&2; exit 1; }

# Within a case: the case fails with its message and the program's log.
# shellcheck source=tests/desktop/wait_or_fail.sh
. "$(dirname "$0")/wait_or_fail.sh"
test_name="$wm test"
fail_details() { tail_logs app; }

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
main_shown() { [ -n "$(visible_window '^Orvane$')" ]; }
main_hidden() { ! main_shown; }
dialog_shown() { [ -n "$(visible_window '^supply variable$')" ]; }
dialog_hidden() { ! dialog_shown; }
running() { kill -0 "$app_pid" 2>/dev/null; }
ended() { ! running; }
copied() { [ "$(xclip -o -selection clipboard 2>/dev/null || true)" = "$1" ]; }

# keeps_keyboard: the window has kept the keyboard for half a second on end.
keyboard_hold=10
# shellcheck source=tests/desktop/keyboard.sh
. "$(dirname "$0")/keyboard.sh"

# A click as a hand gives it, where the pointer is.
press_and_release() {
  xdotool mousedown 1
  sleep 0.12
  xdotool mouseup 1
}
hand_click() {  # window "x y"
  xdotool mousemove --window "$1" "${2% *}" "${2#* }"
  sleep 0.05
  press_and_release
}
hand_double_click() {  # window "x y"
  xdotool mousemove --window "$1" "${2% *}" "${2#* }"
  sleep 0.05
  press_and_release
  sleep 0.1
  press_and_release
}
# Client coordinates of a control's centre, from its place in twips, as
# "x y".
centre() { echo "$((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15))"; }
evaluate=$(centre 7200 700 1300 600)
exit_button=$(centre 7200 4800 1300 495)
copy=$(centre 5000 4800 880 495)
# The expression box's first line: the dialog, centred on the main window,
# covers the rest of the box.
expression_box=$(centre 900 700 5000 240)

# Starts the program and waits until its main window has the keyboard.
app_pid=
start_program() {
  "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  wait_for 20 "the main window" main_shown
  main=$(visible_window '^Orvane$')
  timeout 20 xdotool windowfocus --sync "$main"
  keeps_keyboard "$main" "main window" "starting"
}

stop_program() {
  [ -n "$app_pid" ] || return 0
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# Types the expression in place of the box's text and clicks Evaluate (twice for a double-click); the
# dialog then asks and has the keyboard.
ask() {  # [double]
  xdotool key ctrl+a
  xdotool type --delay 60 "<x> + 1"
  if [ "${1:-}" = double ]; then
    hand_double_click "$main" "$evaluate"
  else
    hand_click "$main" "$evaluate"
  fi
  wait_for 10 "the value dialog" dialog_shown
  dialog=$(visible_window '^supply variable$')
  keeps_keyboard "$dialog" "value dialog" "Evaluate"
}

expect_ended() {  # after
  for _ in $(seq 100); do ended && break; sleep 0.05; done
  running && fail "the program did not end after $1"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "exit status $status after $1"
}

# The value typed next answers the dialog; Copy then gives the result.
expect_answer() {  # keys result after
  [ -z "$1" ] || xdotool type --delay 60 "$1"
  xdotool key Return
  wait_for 5 "the dialog to take the answer after $3" dialog_hidden
  keeps_keyboard "$main" "main window" "the answer"
  hand_click "$main" "$copy"
  wait_for 5 "$2 on the clipboard after $3" copied "$2"
}

case_exit() {
  ask
  hand_click "$main" "$exit_button"
  expect_ended "a click on Exit"
}

# The close control stands at the right end of the title bar, as wide as the
# title bar is high.
case_close() {
  ask
  local info x y w top right
  info=$(xwininfo -id "$main")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/Width:/ {print $NF}' <<<"$info")
  read -r _ right top _ < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  xdotool mousemove $((x + w + right - top / 2)) $((y - top / 2))
  sleep 0.05
  press_and_release
  expect_ended "a click on the close control"
}

case_typing() {
  ask
  hand_click "$main" "$expression_box"
  xdotool type --delay 100 "zz"
  xdotool key ctrl+a
  local selected
  selected=$(xclip -o -selection primary 2>/dev/null || true)
  [ "$selected" = "<x> + 1zz" ] ||
    fail "Ctrl+A after typing zz in the expression box selected \"$selected\", not \"<x> + 1zz\""
  dialog_shown || fail "the dialog stopped waiting"
}

case_escape() {
  ask
  hand_click "$main" "$expression_box"
  xdotool key Escape
  expect_ended "Escape in the expression box"
}

case_double_click() {
  ask double
  expect_answer 5 6 "a double-click on Evaluate"
}

case_restore() {
  ask
  xdotool windowminimize "$main"
  wait_for 5 "the main window to be minimised" main_hidden
  xdotool windowactivate "$main"
  wait_for 5 "the main window to be restored" main_shown
  keeps_keyboard "$dialog" "value dialog" "the restore"
  expect_answer 5 6 "minimising and restoring the main window"
}

case_paste() {
  printf ' 7\n' | xclip -selection clipboard
  ask
  xdotool key ctrl+v
  expect_answer "" 8 "a pasted line"
}

failed=()
for case in ${ORVANE_WAIT_CASES:-exit close typing escape double-click restore paste}; do
  if (
    test_name="$wm test, $case"
    trap stop_program EXIT
    start_program
    "case_${case//-/_}"
  ); then
    echo "$wm: $case passed"
  else
    echo "$wm: $case FAILED"
    failed+=("$case")
  fi
done
if ((${#failed[@]} > 0)); then
  echo "$wm test failed: ${failed[*]}" >&2
  exit 1
fi
echo "$wm test passed"
