#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The windows' faces under every platform theme installed for Qt 6, on a real
# X server with a session bus:
#   tests/desktop/themes_test.sh FONT_SET_TEST
# For each theme, font_set_test reports the fonts the windows would use after
# the program's own start, which reads the font configuration beside the
# application object's, and again with the configuration made before that
# object: the two reports are the same, the theme's plugin is the one
# loaded, fontconfig read its configuration once (a font resolved before the
# configuration was made current would have read the default one as well),
# and the configuration was read beside the application object wherever
# the theme lets it be.
set -euo pipefail
report=$1
here=$(dirname "$0")
# shellcheck source=tests/desktop/needs.sh
. "$here/needs.sh"
needs dbus-run-session Xvfb xprop
# shellcheck source=tests/desktop/private_session.sh
. "$here/private_session.sh"

xvfb_pid=
# shellcheck source=tests/desktop/end_at_exit.sh
. "$here/end_at_exit.sh"
end_at_exit xvfb_pid
# shellcheck source=tests/desktop/x_server.sh
. "$here/x_server.sh"
start_xvfb "$work"

unset WAYLAND_DISPLAY QT_STYLE_OVERRIDE QT_SCALE_FACTOR FC_DEBUG XDG_CURRENT_DESKTOP KDE_FULL_SESSION KDE_SESSION_VERSION
export QT_QPA_PLATFORM=xcb

# The toolkit's version, which decides what some themes do as they start.
qt=$(QT_QPA_PLATFORM=offscreen "$report" --report --threaded | sed -n 's/^qt //p')
from_6_5() { [ "$(printf '%s\n' 6.5 "$qt" | sort -V | head -n1)" = 6.5 ]; }

# theme plugin read: the name QT_QPA_PLATFORMTHEME gives, the plugin that
# must load ("none" for the toolkit's own), and where the configuration is
# read ("beside" or "before" the application object).
themes=("generic none beside")
plugin_of() { compgen -G "/usr/lib/*/qt6/plugins/platformthemes/$1" >/dev/null; }
# From Qt 6.5 on GTK 3's theme reads GTK's fonts while the application object
# is made.
gtk3_read=beside
from_6_5 && gtk3_read=before
plugin_of libqgtk3.so && themes+=("gtk3 libqgtk3.so $gtk3_read")
plugin_of libqxdgdesktopportal.so && themes+=("xdgdesktopportal libqxdgdesktopportal.so beside")
# qt6ct asks for the application's font while the application object is made.
plugin_of libqt6ct.so && themes+=("qt6ct libqt6ct.so before")
plugin_of KDEPlasmaPlatformTheme6.so && themes+=("kde KDEPlasmaPlatformTheme6.so beside")

faults=0
for entry in "${themes[@]}"; do
  read -r theme plugin read <<<"$entry"
  desktop=()
  case $theme in
    gtk3) desktop=(XDG_CURRENT_DESKTOP=GNOME) ;;
    kde) desktop=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6 KDE_FULL_SESSION=true) ;;
  esac
  before=$(env "${desktop[@]}" QT_QPA_PLATFORMTHEME="$theme" "$report" --report) ||
    { echo "$theme: the report with the configuration made first failed" >&2; faults=$((faults + 1)); continue; }
  output=$(env "${desktop[@]}" QT_QPA_PLATFORMTHEME="$theme" FC_DEBUG=1024 "$report" --report --threaded) ||
    { echo "$theme: the report after the program's start failed" >&2; faults=$((faults + 1)); continue; }
  beside=$(grep -E '^(limited|families|platform|face|theme) ' <<<"$output" || true)
  loads=$(grep -cE '^.Loading config file from .*/fonts\.conf$' <<<"$output" || true)
  said=$(sed -n 's/^read //p' <<<"$output")
  fault() { echo "$theme: $*" >&2; faults=$((faults + 1)); }
  [ "$beside" = "$before" ] || fault "the faces differ from those with the configuration made first:
--- made first:
$before
--- after the program's start:
$beside"
  grep -qx "theme $plugin" <<<"$before" || fault "the theme loaded is $(sed -n 's/^theme //p' <<<"$before"), not $plugin"
  [ "$loads" = 1 ] || fault "fontconfig read its configuration $loads times"
  [ "$said" = "$read the application" ] || fault "the configuration was read $said, not $read it"
  echo "$theme: $(grep '^face ' <<<"$beside" | tr '\n' ';') read $said, $loads configuration read"
done
((faults == 0)) || { echo "$faults faults" >&2; exit 1; }
echo "themes test passed"
