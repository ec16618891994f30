#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's first command, as a newcomer runs it: scripts/run must end in
# the running program. It is started as written; once the program has run
# for a few seconds it is ended, and the output shows what scripts/run said.
# Where there is no display, scripts/run must say that it uses Xvfb.
#   tests/scripts/run_starts_program.sh [SECONDS to wait for the program]
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
wait_for=${1:-900}
log=$(mktemp)

# The program that scripts/run started, found by its name in the process
# group of scripts/run (there is no procps on a fresh machine); another
# Orvane on this machine is none of this test's business.
program_pids() {
  local dir stat
  for dir in /proc/[0-9]*; do
    [ "$(cat "$dir/comm" 2>/dev/null)" = orvane ] || continue
    stat=$(cat "$dir/stat" 2>/dev/null) || continue
    read -r _ _ group _ <<<"${stat##*) }"
    [ "$group" = "$run" ] && echo "${dir#/proc/}"
  done
  return 0
}
stop() {
  kill -- -"$run" 2>/dev/null
  wait "$run" 2>/dev/null
}

set -m
scripts/run >"$log" 2>&1 &
run=$!
set +m
trap stop EXIT

fail() {
  cat "$log"
  echo "scripts/run: $*" >&2
  exit 1
}
started=$(date +%s)
until [ -n "$(program_pids)" ]; do
  kill -0 "$run" 2>/dev/null || fail "ended without starting the program."
  (($(date +%s) - started < wait_for)) || fail "no program after $wait_for s."
  sleep 1
done
echo "The program started $(($(date +%s) - started)) s after scripts/run."
# Still there a few seconds later: it did not fail at its first window.
sleep 5
[ -n "$(program_pids)" ] || fail "the program ended by itself."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  grep -q '^No display found: starting Orvane under Xvfb' "$log" || fail "did not say that it uses Xvfb."
fi
cat "$log"
echo "scripts/run started the program, which was still running 5 s later."
