# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that build: one preset at a time, quietly.
# shellcheck source=scripts/lib/quiet.sh
. scripts/lib/quiet.sh

# build_preset PRESET DIR [TARGET...]: configures and builds one preset of
# CMakePresets.json into DIR, quietly, then shows any compiler warning.
build_preset() {
  local preset=$1 dir=$2
  shift 2
  local targets=()
  (($# == 0)) || targets=(--target "$@")
  mkdir -p "$dir"
  # A folder that an older checkout configured with another generator
  # starts afresh, as CMake keeps the first one.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  quietly "$dir/build.log" configure_and_build "$preset" "${targets[@]}"
  grep -E 'warning:' "$dir/build.log" || true
}
configure_and_build() {
  local preset=$1
  shift
  cmake --preset "$preset" && cmake --build --preset "$preset" "$@"
}
