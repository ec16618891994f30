#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's start-up under ThreadSanitizer, in a build made with it
# (ORVANE_SANITIZE_THREADS, the tsan preset):
#   tests/desktop/threads_test.sh THEMES_TEST FONT_SET_TEST
# Runs the themes test, whose reports start as the program does, under every
# platform theme installed, with the font configuration read on its thread.
# Any report that names Orvane's own code fails. Qt, D-Bus and GLib are not
# built with the sanitizer: their own threads hand memory over through locks
# it cannot see, and its reports on those alone are counted, not failed.
set -euo pipefail
themes_test=$1
report=$2
here=$(dirname "$0")
# shellcheck source=tests/desktop/needs.sh
. "$here/needs.sh"
needs ldd
ldd "$report" | grep -q libtsan || { echo "$report is not built with ThreadSanitizer" >&2; exit 1; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
TSAN_OPTIONS="log_path=$logs/tsan exitcode=0 halt_on_error=0 history_size=4" "$themes_test" "$report" || status=$?
((status == 0)) || { echo "the themes test failed under ThreadSanitizer (status $status)" >&2; exit 1; }
ours=0 theirs=0
for log in "$logs"/tsan.*; do
  [ -e "$log" ] || continue
  # One report a block, from its WARNING line to the line of equals signs.
  while IFS= read -r -d $'\x1e' block; do
    grep -q 'WARNING: ThreadSanitizer' <<<"$block" || continue
    if grep -qE 'orvane_ui::|/ui/platform/|font_set_test\.cpp' <<<"$block"; then
      ours=$((ours + 1))
      echo "$block" >&2
    else
      theirs=$((theirs + 1))
    fi
  done < <(sed 's/^==================$/\x1e/' "$log"; printf '\x1e')
done
echo "ThreadSanitizer: $ours reports on Orvane's code, $theirs on the libraries' own threads alone"
((ours == 0))
