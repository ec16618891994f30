#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a blind user hears. The program runs on Xvfb under openbox, with the
# screen reader Orca speaking through speech-dispatcher's dummy output, all on
# a private session bus; xdotool types and presses as a user would who goes
# on as soon as the answer is heard. Orca's debug file records every
# utterance, and the test checks them: each result, message and invalid
# character is spoken once, when asked for and never again later (the same
# outcome twice running is spoken twice); the value dialog's prompts and its
# refusal; "Enter a math expression"; a report box; and no focus walking
# along the buttons while the dialog waits. It prints the time from the last
# key of each step to the speech. With gtk3, the program has Qt's GTK 3
# platform theme, as under GNOME, which loads GTK as well.
#   tests/desktop/screen_reader_test.sh PROGRAM [gtk3]
set -euo pipefail
program=$(realpath "$1")
theme=()
case ${2:-} in
  '') ;;
  gtk3) theme=(XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3) ;;
  *) echo "usage: screen_reader_test.sh PROGRAM [gtk3]" >&2; exit 2 ;;
esac
# shellcheck source=tests/desktop/needs.sh
. "$(dirname "$0")/needs.sh"
needs dbus-run-session Xvfb openbox orca speech-dispatcher xdotool xprop xmessage /usr/bin/python3

here=$(dirname "$0")
# A session bus, a home and a runtime directory of its own.
# shellcheck source=tests/desktop/private_session.sh
. "$here/private_session.sh"


# Speech goes nowhere: the dummy module, with a sound device that discards.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
CONF
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON

xvfb_pid=
wm_pid=
pids=()
# Everything started here is gone before the next run may take its turn.
# shellcheck source=tests/desktop/end_at_exit.sh
. "$here/end_at_exit.sh"
end_at_exit pids wm_pid xvfb_pid
# shellcheck source=tests/desktop/wait_or_fail.sh
. "$here/wait_or_fail.sh"
test_name="screen reader test"
fail_details() {
  echo "--- what Orca said:"
  grep -a -o "SPEECH OUTPUT: .*" "$work/orca.log" || true
}

# shellcheck source=tests/desktop/x_server.sh
. "$here/x_server.sh"
start_xvfb "$work" || fail "Xvfb did not start"
start_wm openbox "$work" || fail "openbox did not start"

# Orca writes its debug file through a buffer; for the test it writes each
# line as it comes, so that every step can wait until Orca has spoken.
user_site=$(/usr/bin/python3 -m site --user-site)
mkdir -p "$user_site"
cat >"$user_site/usercustomize.py" <<'PYTHON'
import builtins
import os

_log = os.environ.get("ORVANE_ORCA_DEBUG_FILE")
_open = builtins.open


def _open_log_line_by_line(file, mode="r", *args, **kwargs):
    if file == _log and "w" in mode and not args:
        kwargs.setdefault("buffering", 1)
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_log_line_by_line
PYTHON
export ORVANE_ORCA_DEBUG_FILE="$work/orca.log"

# What Orca has said, an utterance a line (the first line of a long one).
utterances() {
  grep -a "SPEECH OUTPUT: '" "$work/orca.log" 2>/dev/null | sed "s/^.*SPEECH OUTPUT: '//; s/' *[{[].*\$//; s/'\$//"
}
# How many times Orca has said something with the text in it; for =TEXT,
# how many times it has said just the text, a full stop aside (a result is
# spoken as "5" or as "5.").
said() {
  case $1 in
    =*) utterances | grep -c -x -F -e "${1#=}" -e "${1#=}." || true ;;
    *) utterances | grep -c -F -- "$1" || true ;;
  esac
}
has_said() { [ "$(said "$1")" -gt 0 ]; }
# hear TEXT COMMAND...: runs the command, then waits until Orca has said the
# text once more, and the next step follows at once, as a user who knows the
# program goes on as soon as the answer is heard. The time from the end of
# the command (the last key) to the speech goes to the record.
hear() {
  local text=$1 before start
  shift
  before=$(said "$text")
  "$@"
  start=$(date +%s%N)
  for _ in $(seq 600); do
    if [ "$(said "$text")" -gt "$before" ]; then
      printf '%5d ms  %s\n' $((($(date +%s%N) - start) / 1000000)) "${text#=}" >>"$work/timings"
      return 0
    fi
    sleep 0.05
  done
  fail "Orca did not say \"$text\" after: $*"
}

# Orca runs once for each user: runs of this test wait for one another, and
# a screen reader the user already has is left alone.
exec 9>"${TMPDIR:-/tmp}/orvane-screen-reader-test.lock"
flock -w 600 9 || fail "another run of this test did not end"
pgrep -u "$(id -u)" -x orca >/dev/null && fail "Orca is already running for this user; the test needs its own"
# Orca greets before it listens to the applications; it hears a window that
# comes up only once its event loop runs.
orca_listens() {
  has_said "Screen reader on." && grep -aqE 'ORCA: Starting (Atspi main event loop|registry)' "$work/orca.log"
}
# Orca now and then fails to come up on a loaded machine: it gets three tries.
orca_pid=
for attempt in 1 2 3; do
  orca --disable=braille --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
  orca_pid=$!
  pids+=("$orca_pid")
  within 30 orca_listens && break
  echo "screen reader test: Orca did not come up (try $attempt)" >&2
  kill -KILL "$orca_pid" 2>/dev/null || true
  wait "$orca_pid" 2>/dev/null || true
  orca_pid=
done
[ -n "$orca_pid" ] || fail "Orca did not start"

env "${theme[@]}" "$program" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
timeout 20 xdotool search --sync --onlyvisible --name '^Orvane$' >/dev/null || fail "no window \"Orvane\""
within 30 has_said "Expression text" || fail "Orca did not present the window"

# Keys as a user presses them; keys sent faster than the screen reader
# takes them may come in another order.
# The clock of a step starts as its last key is released.
keys() {
  local key first=true
  for key in "$@"; do
    $first || sleep 0.15
    first=false
    press "$key"
  done
}
# Space presses a button on its release, so it goes down, is held for about
# a tenth of a second, as a hand holds it, and until the screen reader has
# taken the press, then up. A window that opens on the release, as the value
# dialog does, then finds the screen reader done with the key: Orca takes a
# press that comes to it only once another window is active as the move to
# that window, and moves to its focus without a word. The other keys act on
# their press, and go down and up at once.
presses() { grep -a -c 'KEYBOARD_EVENT: *type=ATSPI_KEY_PRESSED_EVENT' "$work/orca.log" 2>/dev/null || true; }
presses_reach() { [ "$(presses)" -ge "$1" ]; }
press() {
  local before
  if [ "$1" != space ]; then
    xdotool key "$1"
    return
  fi
  before=$(presses)
  xdotool keydown space
  sleep 0.12
  within 10 presses_reach $((before + 1)) || fail "Orca did not take the press of Space"
  xdotool keyup space
}
type_in() { xdotool type --delay 60 "$1"; }
# From the expression box: replace its text, then Tab to Evaluate.
enter() { hear "left control" keys ctrl+a; type_in "$1"; hear "Evaluate" keys Tab; }

enter "2 + 3"
hear "=5" keys space
enter "2 +"
hear "Missing argument at token 2" keys space
enter "2 , 3"
hear "Invalid character at position 3" keys space
hear "Expression" keys Tab Tab  # from the standardised form by Copy back to the expression box
hear "left control" keys ctrl+a
hear "Evaluate" keys BackSpace Tab
hear "Enter a math expression" keys space
type_in "<x> * <y>"  # over the request, which stands selected
hear "Evaluate" keys Tab
hear "enter a value for <X>" keys space
type_in "ab"
hear "Please enter a numeric value" keys Return  # refused; the focus stays in the value box
hear "left control" keys ctrl+a
type_in "4"
hear "enter a value for <Y>" keys Return
type_in "2"
hear "=8" keys Return
enter "7 - 1"
hear "Tokens" keys Tab Tab Tab
hear "Token List dialog" keys space
hear "=6" keys Return
enter "7 - 1"
hear "=6" keys space  # the same outcome again is spoken again

# Orca is let go first, so that nothing it does holds the program up.
kill -TERM "$orca_pid"
within 10 bash -c "! kill -0 $orca_pid" || kill -KILL "$orca_pid" 2>/dev/null || true
xdotool key Escape
within 10 bash -c "! kill -0 $app_pid" || fail "the program did not end"

# Each step above waited for what it must say; what is said once or not at
# all is checked on the whole record.
/usr/bin/python3 - "$work/orca.log" <<'CHECK' || fail "Orca's speech is not as it should be"
import re
import sys

spoken = [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)' ?[\[{]", open(sys.argv[1], errors="replace").read(), re.S)]
problems = []

def count(text):
    return sum(1 for s in spoken if s.strip().rstrip(".") == text)

for text, times in [("5", 1), ("Missing argument at token 2", 1), ("Invalid character at position 3", 1),
                    ("8", 1), ("6", 2)]:
    if count(text) != times:
        problems.append(f'"{text}" spoken {count(text)} times, not {times}')
for text in ["Please enter a numeric value", "enter a value for <X>", "enter a value for <Y>", "Enter a math expression"]:
    heard = sum(1 for s in spoken if text in s)
    if heard != 1:
        problems.append(f'"{text}" spoken {heard} times, not once')
if not any(s.startswith("Token List dialog") and "number" in s for s in spoken):
    problems.append("the token list was not read when its box opened")
# While the dialog comes up, no button of the main window gets the focus.
dialog = next((i for i, s in enumerate(spoken) if s.startswith("supply variable dialog")), None)
if dialog is None:
    problems.append("the dialog was never spoken")
else:
    evaluate = max(i for i, s in enumerate(spoken[:dialog]) if s.startswith("Evaluate"))
    others = ("Clear", "Vocabulary", "Tokens", "Trace", "Example", "Exit", "Copy")
    walked = [s for s in spoken[evaluate + 1:dialog] if s.startswith(others)]
    if walked:
        problems.append(f"the focus walked along the buttons: {walked}")

if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
CHECK
echo "screen reader test passed; from the last key to the speech:"
cat "$work/timings"
