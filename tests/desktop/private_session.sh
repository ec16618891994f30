# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced first by the tests that need a session bus of their own. Runs the
# test again under dbus-run-session with a home, a settings and a runtime
# directory of its own, so that the services the bus starts (the
# accessibility bus, xfconf) keep their sockets and settings apart from those
# of tests running at the same time. Sets work, that directory; it is removed
# once the bus and the services have ended, which may write there as they go.
if [ -z "${ORVANE_TEST_WORK:-}" ]; then
  work=$(mktemp -d)
  mkdir -m 0700 "$work/runtime"
  status=0
  env ORVANE_TEST_WORK="$work" XDG_RUNTIME_DIR="$work/runtime" HOME="$work" \
    XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" dbus-run-session -- "$0" "$@" || status=$?
  for _ in $(seq 50); do rm -rf "$work" 2>/dev/null && break; sleep 0.1; done
  exit "$status"
fi
work=$ORVANE_TEST_WORK
