#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The two windows under a real window manager on Xvfb:
#   tests/desktop/wm_test.sh openbox|xfwm4 PROGRAM
# The main window's client area stands at 603,158 with 592 x 381 pixels; the
# value dialog is centred on it at its first and its second showing, to the
# pixel, and stands at the same place both times; neither window can be
# maximised or resized. While a value is awaited, after a click that nothing
# in the main window takes (on its background, the second click of a
# double-click on Evaluate, Tokens or Trace) and after minimising and
# restoring it, the keys typed next answer the dialog.
# Ends with Exit during a wait and exit status 0.
set -euo pipefail
wm=$1
program=$2
# shellcheck source=tests/desktop/needs.sh
. "$(dirname "$0")/needs.sh"
needs dbus-run-session Xvfb "$wm" xdotool xprop xwininfo xmessage wmctrl xclip /usr/bin/python3

# xfwm4 reads its settings from xfconf, which it reaches over a session bus.
# shellcheck source=tests/desktop/private_session.sh
. "$(dirname "$0")/private_session.sh"


xvfb_pid=
wm_pid=
app_pid=
# shellcheck source=tests/desktop/end_at_exit.sh
. "$(dirname "$0")/end_at_exit.sh"
end_at_exit app_pid wm_pid xvfb_pid

# shellcheck source=tests/desktop/wait_or_fail.sh
. "$(dirname "$0")/wait_or_fail.sh"
test_name="$wm test"
fail_details() { tail_logs wm app; }

unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# shellcheck source=tests/desktop/x_server.sh
. "$(dirname "$0")/x_server.sh"
start_xvfb "$work"

start_wm "$wm" "$work" || fail "$wm did not start"

# shellcheck source=tests/desktop/window_place.sh
. "$(dirname "$0")/window_place.sh"

# Twice the centre of the frame around a client area, in whole pixels.
frame_centre2() {  # "x y width height left right top bottom"
  local x y width height left right top bottom
  read -r x y width height left right top bottom <<<"$1"
  echo $((2 * (x - left) + width + left + right)) $((2 * (y - top) + height + top + bottom))
}

# Checks that the dialog's frame is centred on the main window's, within 1 px.
expect_centred() {  # main-place dialog-place showing
  read -r mx my < <(frame_centre2 "$1")
  read -r dx dy < <(frame_centre2 "$2")
  local off_x=$((dx - mx)) off_y=$((dy - my))
  if ((off_x < -2 || off_x > 2 || off_y < -2 || off_y > 2)); then
    fail "$3 showing of the dialog is off centre by $(awk "BEGIN {print $off_x / 2, $off_y / 2}") px"
  fi
}

# Asks the window manager to maximise the window, then to resize it while
# moving it by 8 px. Once the move has happened the earlier requests have been
# dealt with too: the window must have kept its size and not be maximised.
expect_fixed_size() {  # window name
  local before x y w h after
  before=$(settled_place "$1")
  read -r x y w h _ <<<"$before"
  if xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE)'; then
    fail "the window manager offers to resize or maximise the $2"
  fi
  wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz
  wmctrl -i -r "$1" -e "0,$((x + 8)),$((y + 8)),$((w + 100)),$((h + 100))"
  moved() { read -r nx _ < <(place "$1"); [ -n "$nx" ] && [ "$nx" -ne "$x" ]; }
  wait_for "the $2 to move" moved "$1"
  after=$(settled_place "$1")
  read -r _ _ nw nh _ <<<"$after"
  [ "$nw $nh" = "$w $h" ] || fail "the $2 was resized from $w x $h to $nw x $nh"
  if xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED; then fail "the $2 was maximised"; fi
}

click_at() {  # window x y
  xdotool mousemove --window "$1" "$2" "$3" click 1
}
# Clicks a control's centre, from its place in twips; with a count, that
# many times, 150 ms apart.
click_control() {  # window x y width height [clicks]
  local repeat=()
  [ -z "${6:-}" ] || repeat=(--repeat "$6" --delay 150)
  xdotool mousemove --window "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15)) click "${repeat[@]}" 1
}
# The id of the mapped window with this title, if there is one. A search can
# fail when a window vanishes under it; the callers poll.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
dialog_shown() { [ -n "$(visible_window '^supply variable$')" ]; }
dialog_hidden() { ! dialog_shown; }
main_shown() { [ -n "$(visible_window '^Orvane$')" ]; }
main_hidden() { ! main_shown; }
# shellcheck source=tests/desktop/keyboard.sh
. "$(dirname "$0")/keyboard.sh"
# Whether the first window stands above the second in the window manager's
# stacking order. The list holds hexadecimal ids, xdotool gives decimal
# ones: the shell compares them as numbers.
stacked_above() {
  local list ids id i=0 above=0 below=0
  list=$(xprop -root _NET_CLIENT_LIST_STACKING) || return 1
  read -r -a ids <<<"$(tr -d , <<<"${list#*# }")"
  for id in "${ids[@]}"; do
    i=$((i + 1))
    ((id == $1)) && above=$i
    ((id == $2)) && below=$i
  done
  ((below > 0 && above > below))
}

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for "the main window" main_shown
main=$(visible_window '^Orvane$')
main_place=$(settled_place "$main")
read -r x y w h _ <<<"$main_place"
[ "$x,$y $w x $h" = "603,158 592 x 381" ] ||
  fail "main window's client area at $x,$y, $w x $h; expected 603,158, 592 x 381"

# First showing of the dialog.
timeout 20 xdotool windowfocus --sync "$main"
xdotool type --delay 20 "<x> + 1"
click_control "$main" 7200 700 1300 600  # Evaluate
wait_for "the value dialog" dialog_shown
dialog=$(visible_window '^supply variable$')
first=$(settled_place "$dialog")
expect_centred "$main_place" "$first" first
# The dialog takes the keyboard as it opens, and gives it back to the main
# window when answered: nobody has to click before typing.
wait_for "the dialog to have the keyboard" has_keyboard "$dialog"
xdotool type --delay 20 "3"
xdotool key Return
wait_for "the dialog to hide after OK" dialog_hidden
wait_for "the main window to have the keyboard again" has_keyboard "$main"

# Second showing: the same place.
click_control "$main" 7200 700 1300 600  # Evaluate
wait_for "the value dialog again" dialog_shown
second=$(settled_place "$dialog")
expect_centred "$main_place" "$second" second
wait_for "the dialog to have the keyboard again" has_keyboard "$dialog"
# A click on the main window leaves the dialog in front of it.
# The window manager raises on the press; it is watched for a second.
click_control "$main" 900 2600 5000 1100  # the standardised form
for _ in $(seq 20); do
  stacked_above "$dialog" "$main" || fail "a click on the main window put it above the value dialog"
  sleep 0.05
done
read -r x1 y1 _ <<<"$first"
read -r x2 y2 _ <<<"$second"
if (((x2 - x1) ** 2 > 1 || (y2 - y1) ** 2 > 1)); then
  fail "the dialog's first showing stood at $x1,$y1, its second at $x2,$y2"
fi

expect_fixed_size "$dialog" "value dialog"
expect_fixed_size "$main" "main window"

# keeps_keyboard waits for a second on end: the window manager and the
# program have dealt with every click before it.
copied() {
  [ "$(xclip -o -selection clipboard 2>/dev/null || true)" = "$1" ]
}

report_shown() { [ -n "$(visible_window "^$1\$")" ]; }
report_closed() { ! report_shown "$1"; }

# With the dialog waiting after `how`: the keys typed next replace its entry
# with `value` and answer OK; the report box of Tokens or Trace that follows
# is closed with Return; Copy then gives value + 1.
expect_answered_by_keys() {  # how value [report-title]
  keeps_keyboard "$dialog" "value dialog" "$1"
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
  wait_for "the dialog to hide after $1" dialog_hidden
  if [ -n "${3:-}" ]; then
    wait_for "the $3 box after $1" report_shown "$3"
    keeps_keyboard "$(visible_window "^$3\$")" "$3 box" "$1"
    xdotool key Return
    wait_for "the $3 box to close after $1" report_closed "$3"
  fi
  keeps_keyboard "$main" "main window" "the answer after $1"
  click_control "$main" 5000 4800 880 495  # Copy
  wait_for "the result of $1 on the clipboard" copied $(($2 + 1))
}

# A new question for <x>, asked from the main window with a click of `button`.
ask_with() {  # button-place clicks
  click_control "$main" 7200 1440 1300 495  # Clear
  keeps_keyboard "$main" "main window" "Clear"
  xdotool type --delay 20 "<x> + 1"
  local x y width height
  read -r x y width height <<<"$1"
  click_control "$main" "$x" "$y" "$width" "$height" "$2"
  wait_for "the value dialog" dialog_shown
}

# The dialog of the second showing still waits.
click_at "$main" 30 30  # the main window's background
expect_answered_by_keys "a click on the main window's background" 5

# The second click lands on the disabled button, or on the dialog where that
# stands over the button.
ask_with "7200 700 1300 600" 2
expect_answered_by_keys "a double-click on Evaluate" 6
ask_with "7200 2800 1300 495" 2
expect_answered_by_keys "a double-click on Tokens" 7 "Token List"
ask_with "7200 3400 1300 495" 2
expect_answered_by_keys "a double-click on Trace" 8 "Trace"

ask_with "7200 700 1300 600" 1
keeps_keyboard "$dialog" "value dialog" "Evaluate"
xdotool windowminimize "$main"
wait_for "the main window to be minimised" main_hidden
xdotool windowactivate "$main"
wait_for "the main window to be restored" main_shown
expect_answered_by_keys "minimising and restoring the main window" 9

# Exit still ends the program while a value is awaited.
ask_with "7200 700 1300 600" 1
keeps_keyboard "$dialog" "value dialog" "Evaluate"
click_control "$main" 7200 4800 1300 495  # Exit
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Exit"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status after Exit"
echo "$wm test passed"
