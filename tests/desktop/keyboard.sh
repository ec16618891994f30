# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that watch where the keyboard goes:
#   has_keyboard WINDOW               whether WINDOW has the keyboard;
#   keeps_keyboard WINDOW NAME AFTER  returns once WINDOW has kept it for
#                                     $keyboard_hold rounds of 50 ms on end
#                                     (20 unless the test sets it), or calls
#                                     the test's own fail after twenty times
#                                     as long; NAME and AFTER go into that
#                                     message.

has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

keeps_keyboard() {  # window name after
  local hold=${keyboard_hold:-20} kept=0
  for _ in $(seq $((hold * 20))); do
    if has_keyboard "$1"; then kept=$((kept + 1)); else kept=0; fi
    [ "$kept" -ge "$hold" ] && return 0
    sleep 0.05
  done
  fail "the $2 did not keep the keyboard after $3 (it is with $(xdotool getwindowfocus 2>/dev/null))"
}
