# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash

# Sourced by the desktop tests, for waiting on what the desktop does and for
# giving up:
#   fail MESSAGE...   prints "$test_name: MESSAGE" on standard error, then
#                     what the test's own fail_details prints where it has
#                     one (its logs, what it heard), and exits 1;
#   tail_logs NAME... prints the last lines of each log $work/NAME.log that
#                     holds anything, for fail_details;
#   wait_for [SECONDS] WHAT COMMAND...
#                     runs COMMAND every twentieth of a second until it
#                     succeeds, for up to SECONDS (twenty unless given), and
#                     fails naming WHAT once the time is up;
#   within SECONDS COMMAND...
#                     the same wait with COMMAND's output hidden, which only
#                     says whether COMMAND succeeded in time.

fail() {
  echo "${test_name:-$0}: $*" >&2
  if declare -F fail_details >/dev/null; then fail_details >&2; fi
  exit 1
}

tail_logs() {
  local log
  for log in "$@"; do
    if [ -s "${work:?}/$log.log" ]; then
      echo "--- $log log:"
      tail -n 20 "$work/$log.log"
    fi
  done
}

# Polls COMMAND for up to $1 seconds.
poll() {
  local rounds=$(($1 * 20))
  shift
  for _ in $(seq "$rounds"); do "$@" && return 0; sleep 0.05; done
  return 1
}

wait_for() {
  local seconds=20
  if [[ $1 =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
  fi
  local what=$1
  shift
  poll "$seconds" "$@" || fail "timed out waiting for $what"
}

within() { poll "$@" >/dev/null 2>&1; }
