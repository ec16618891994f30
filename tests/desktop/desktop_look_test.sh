#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The windows as they look on the desktops most people run, read from
# screenshots:
#   tests/desktop/desktop_look_test.sh kde|kde-dark|gnome|gnome-dark PROGRAM SCREEN_GRAB
# kde: kwin_x11 with KDE's platform theme and the Breeze style, in Breeze's
# light colours or in Breeze Dark; gnome: mutter as an X11 window manager
# with Qt's GTK 3 theme, in Adwaita or Adwaita dark. Each text box (the
# expression box, the standardised-form box, the value box) stands out from
# the window beside it at 3:1 or more all around, with and without the focus,
# and shows the focus by a change of 3:1 or more, two pixels deep, all
# around (box_look.py). Each report box (Token List, Trace, Vocabulary) is
# centred on the main window and cannot be resized or maximised. Ends with
# Exit and exit status 0. With ORVANE_TEST_SHOTS set to a folder, the
# screenshots are left there as PNG files.
#
# Qt 6 builds of KDE's platform theme and Breeze come with Debian 13; on an
# older release, which has none, the KDE test is skipped.
set -euo pipefail
desktop=$1
program=$2
grab=$3
here=$(dirname "$0")
# shellcheck source=tests/desktop/needs.sh
. "$here/needs.sh"

# The Qt 6 plugin of the desktop's look, wherever this machine keeps Qt 6's
# plugins.
qt_plugin() { compgen -G "/usr/lib/*/qt6/plugins/$1" >/dev/null; }
release=$(sed -n 's/^VERSION_ID="\{0,1\}\([0-9]*\).*/\1/p' /etc/os-release)
release=${release:-0}
case $desktop in
  kde | kde-dark)
    wm=kwin_x11
    plugins=(platformthemes/KDEPlasmaPlatformTheme6.so styles/breeze6.so)
    ;;
  gnome | gnome-dark)
    wm=mutter
    plugins=(platformthemes/libqgtk3.so)
    ;;
  *) echo "usage: desktop_look_test.sh kde|kde-dark|gnome|gnome-dark PROGRAM SCREEN_GRAB" >&2; exit 2 ;;
esac
for plugin in "${plugins[@]}"; do
  qt_plugin "$plugin" && continue
  if [ "$wm" = kwin_x11 ] && [ "${release%%.*}" -lt 13 ]; then
    echo "skipped: Debian $release has no Qt 6 build of KDE's platform theme and Breeze" >&2
    exit 77
  fi
  echo "missing: the Qt 6 plugin $plugin (scripts/install-deps --test installs it)" >&2
  [ -n "${ORVANE_REQUIRE_DESKTOP_TOOLS:-}" ] && exit 1
  exit 77
done
needs dbus-run-session Xvfb "$wm" xdotool xprop xwininfo xmessage /usr/bin/python3

# Both window managers and the platform themes reach their settings over a
# session bus.
# shellcheck source=tests/desktop/private_session.sh
. "$here/private_session.sh"

xvfb_pid=
wm_pid=
app_pid=
# shellcheck source=tests/desktop/end_at_exit.sh
. "$here/end_at_exit.sh"
end_at_exit app_pid wm_pid xvfb_pid

faults=0
fault() { echo "$desktop look: $*" >&2; faults=$((faults + 1)); }
# shellcheck source=tests/desktop/wait_or_fail.sh
. "$here/wait_or_fail.sh"
test_name="$desktop look test"
fail_details() {
  echo "(the keyboard is with window $(xdotool getwindowfocus 2>/dev/null || echo none))"
  tail_logs wm app
}

unset WAYLAND_DISPLAY QT_STYLE_OVERRIDE QT_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb
case $wm in
  kwin_x11) export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6 KDE_FULL_SESSION=true QT_QPA_PLATFORMTHEME=kde ;;
  mutter) export XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 ;;
esac
# The dark colours as the desktops' own settings give them: KDE's colour
# scheme in kdeglobals, GTK's dark variant of its theme.
case $desktop in
  kde-dark)
    mkdir -p "$XDG_CONFIG_HOME"
    cp /usr/share/color-schemes/BreezeDark.colors "$XDG_CONFIG_HOME/kdeglobals" ||
      fail "Breeze Dark's colours are missing"
    ;;
  gnome-dark) export GTK_THEME=Adwaita:dark ;;
esac

# shellcheck source=tests/desktop/x_server.sh
. "$here/x_server.sh"
start_xvfb "$work"
start_wm "$wm" "$work" || fail "$wm did not start"

# shellcheck source=tests/desktop/window_place.sh
. "$here/window_place.sh"

# Twice the centre of the frame around a client area, in whole pixels.
frame_centre2() {  # x y width height left right top bottom
  echo $((2 * ($1 - $5) + $3 + $5 + $6)) $((2 * ($2 - $7) + $4 + $7 + $8))
}

# The program's mapped and framed window of this title: mutter draws each
# frame in a window of its own that carries the title and the process too.
visible_window() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null); do
    xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && { echo "$id"; return 0; }
  done
  return 0
}
shown() { [ -n "$(visible_window "^$1\$")" ]; }
closed() { ! shown "$1"; }
# shellcheck source=tests/desktop/keyboard.sh
. "$here/keyboard.sh"
click_at() {  # window x y
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1
  sleep 0.12
  xdotool mouseup 1
}
# Client coordinates of a control's centre, from its place in twips.
click_control() {  # window x y width height, in twips
  click_at "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15))
}
# A control's rectangle in a window's client area, from its place in twips,
# as the program rounds it: x y width height.
pixels() { echo $((($1 + 7) / 15)) $((($2 + 7) / 15)) $((($3 + 7) / 15)) $((($4 + 7) / 15)); }

# A window as the program drew it, once the frames of the boxes given have
# stopped changing and, after PREVIOUS, show a change on those of the boxes
# after it: the focus drawn where it went and gone where it was (box_look.py
# settle). The window's own picture, not the screen's: on a virtual screen a
# compositing window manager may leave the screen unrepainted for seconds
# after the program has drawn. Each box is "x y width height" in the window.
n=0
shoot() {  # window name box... [--from previous box...]
  local window=$1 name=$2 arg previous=false args=()
  shift 2
  for arg in "$@"; do
    if [ "$arg" = --from ]; then
      args+=(--from)
      previous=true
    elif $previous; then
      args+=("$work/$arg.ppm")
      previous=false
    else
      args+=("${arg// /,}")
    fi
  done
  n=$((n + 1))
  look settle "$grab" "$window" "$work/$name.ppm" "${args[@]}" || fail "no settled screenshot $name"
  if [ -n "${ORVANE_TEST_SHOTS:-}" ]; then
    mkdir -p "$ORVANE_TEST_SHOTS"
    "$grab" "$ORVANE_TEST_SHOTS/$desktop-$n-$name.png" || true
  fi
}

look() { /usr/bin/python3 "$here/box_look.py" "$@"; }
check_frame() {  # what shot x y w h
  local what=$1; shift
  local said
  said=$(look frame "$work/$1.ppm" "${@:2}") || fault "$what: frame below 3:1 ($said)"
  echo "$desktop look: $what: $said"
}
check_focus() {  # what focused-shot unfocused-shot x y w h
  local what=$1; shift
  local said
  said=$(look focus "$work/$1.ppm" "$work/$2.ppm" "${@:3}") || fault "$what: focus not shown clearly ($said)"
  echo "$desktop look: $what: $said"
}

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for "the main window" shown Orvane
main=$(visible_window '^Orvane$')
main_place=$(settled_place "$main")

# The desktop's look is the one in force: its plugins are loaded.
for plugin in "${plugins[@]}"; do
  grep -q "/${plugin##*/}\$" "/proc/$app_pid/maps" || fail "the program did not load ${plugin##*/}"
done

text1=$(pixels 900 700 5000 1100)
text2=$(pixels 900 2600 5000 1100)
wait_for "the main window to have the keyboard" has_keyboard "$main"
# At start the expression box has the focus; then the standardised form, and
# the expression box again, each shot once the focus is seen to have moved.
shoot "$main" start "$text1" "$text2"
click_control "$main" 900 2600 5000 1100
shoot "$main" text2-focused "$text1" --from start "$text2"
click_control "$main" 900 700 5000 1100
shoot "$main" text1-focused --from text2-focused "$text1" "$text2"
read -ra text1 <<<"$text1"
read -ra text2 <<<"$text2"
check_frame "expression box" text2-focused "${text1[@]}"
check_frame "expression box with the focus" text1-focused "${text1[@]}"
check_focus "expression box" text1-focused text2-focused "${text1[@]}"
check_frame "standardised-form box" text1-focused "${text2[@]}"
check_frame "standardised-form box with the focus" text2-focused "${text2[@]}"
check_focus "standardised-form box" text2-focused text1-focused "${text2[@]}"

# The value box, without the focus (on OK), then with it again.
xdotool type --delay 20 "<x> + 1"
click_control "$main" 7200 700 1300 600  # Evaluate
wait_for "the value dialog" shown "supply variable"
dialog=$(visible_window '^supply variable$')
settled_place "$dialog" >/dev/null
wait_for "the value dialog $dialog to have the keyboard" has_keyboard "$dialog"
value=$(pixels 900 700 3000 400)
ok=$(pixels 6000 700 1300 495)
shoot "$dialog" value-start "$value" "$ok"
xdotool key Tab  # to OK
shoot "$dialog" value-unfocused "$value" --from value-start "$ok"
xdotool key shift+Tab  # back to the value box
shoot "$dialog" value-focused "$ok" --from value-unfocused "$value"
read -ra value <<<"$value"
check_frame "value box" value-unfocused "${value[@]}"
check_frame "value box with the focus" value-focused "${value[@]}"
check_focus "value box" value-focused value-unfocused "${value[@]}"
xdotool key Escape
wait_for "the value dialog to hide" closed "supply variable"

# Each report box: centred on the main window, within a pixel, and of a
# size of its own.
read -ra main_frame <<<"$main_place"
read -r cx cy < <(frame_centre2 "${main_frame[@]}")
report() {  # button-place title
  local button
  read -ra button <<<"$1"
  click_control "$main" "${button[@]}"
  wait_for "the $2 box" shown "$2"
  local box place
  box=$(visible_window "^$2\$")
  place=$(settled_place "$box")
  local frame
  read -ra frame <<<"$place"
  # The whole box, read up to its window's edges.
  shoot "$box" "report-${2// /-}" "3 3 $((frame[2] - 6)) $((frame[3] - 6))"
  read -r bx by < <(frame_centre2 "${frame[@]}")
  local off_x=$((bx - cx)) off_y=$((by - cy))
  echo "$desktop look: $2 box: off centre by $(awk "BEGIN {print $off_x / 2, $off_y / 2}") px"
  if ((off_x < -2 || off_x > 2 || off_y < -2 || off_y > 2)); then
    fault "the $2 box is off centre by $(awk "BEGIN {print $off_x / 2, $off_y / 2}") px"
  fi
  if xprop -id "$box" _NET_WM_ALLOWED_ACTIONS | grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE)'; then
    fault "the window manager offers to resize or maximise the $2 box"
  fi
  wait_for "the $2 box to have the keyboard" has_keyboard "$box"
  xdotool key Return
  wait_for "the $2 box to close" closed "$2"
}
click_control "$main" 7200 1440 1300 495  # Clear
xdotool type --delay 20 "2 + 3"
report "7200 2800 1300 495" "Token List"
report "7200 3400 1300 495" Trace
report "7200 2200 1300 495" Vocabulary

click_control "$main" 7200 4800 1300 495  # Exit
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Exit"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status after Exit"
((faults == 0)) || fail "$faults faults in the look"
echo "$desktop look test passed"
