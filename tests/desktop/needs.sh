# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced first by every desktop test.
#   needs TOOL...   the test cannot run without these programs. Where one is
#                   missing the test is skipped (status 77, which ctest
#                   reports as skipped), as on a developer's machine without
#                   them; under scripts/test, which has installed them all
#                   (ORVANE_REQUIRE_DESKTOP_TOOLS), it fails instead.
needs() {
  local tool missing=()
  for tool in "$@"; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  ((${#missing[@]} == 0)) && return 0
  echo "missing: ${missing[*]} (scripts/install-deps --test installs them)" >&2
  [ -n "${ORVANE_REQUIRE_DESKTOP_TOOLS:-}" ] && exit 1
  exit 77
}
