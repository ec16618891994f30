# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash

# Sourced by the desktop tests, for what is left when a test exits, however
# it exits:
#   end_at_exit NAME...   ends the processes whose ids the variables NAME
#                         hold at that moment (a NAME may be an array; an
#                         empty one is passed over), and waits until they
#                         have gone, so that the next run finds nothing of
#                         this one;
#   remove_at_exit DIR    then removes DIR.
# Each process gets TERM, and KILL if it is still there a second later.

ended_at_exit=()
removed_at_exit=()

end_at_exit() {
  ended_at_exit+=("$@")
  trap end_everything EXIT
}

remove_at_exit() {
  removed_at_exit+=("$@")
  trap end_everything EXIT
}

# The ids that the variable named $1 holds, one a line.
ids_in() {
  local -n held=$1
  local id
  for id in "${held[@]}"; do [ -n "$id" ] && echo "$id"; done
  return 0
}

# Whether any of the processes still runs: neither gone nor ended and
# waiting to be reaped.
any_running() {
  local id stat
  for id in "$@"; do
    stat=$(cat "/proc/$id/stat" 2>/dev/null) || continue
    stat=${stat##*) }
    [ "${stat%% *}" != Z ] && return 0
  done
  return 1
}

end_everything() {
  local name id ids=()
  for name in "${ended_at_exit[@]}"; do
    while read -r id; do ids+=("$id"); done < <(ids_in "$name")
  done
  if ((${#ids[@]} > 0)); then
    kill -TERM "${ids[@]}" 2>/dev/null || true
    for _ in $(seq 10); do
      any_running "${ids[@]}" || break
      sleep 0.1
    done
    kill -KILL "${ids[@]}" 2>/dev/null || true
    for id in "${ids[@]}"; do wait "$id" 2>/dev/null || true; done
  fi
  if ((${#removed_at_exit[@]} > 0)); then rm -rf "${removed_at_exit[@]}"; fi
}
