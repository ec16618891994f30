# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts: long steps run quietly, and their whole output is
# shown only when they fail.

# quietly LOG COMMAND...: runs COMMAND with its output in LOG; on failure
# shows LOG and ends the script.
quietly() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "Failed: $*" >&2
    exit 1
  fi
}
