#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop integration as a user's system gets it: the desktop entry and
# the metainfo validate, the Debian package builds, and the program unpacked
# from it starts on a real X server, shows its window and ends with Escape.
#   tests/package/check_package.sh BUILD_DIR   (a configured Release build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1

desktop-file-validate desktop/org.orvane.Orvane.desktop
appstreamcli validate --no-net desktop/org.orvane.Orvane.metainfo.xml >/dev/null

rm -f "$build"/orvane_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
package=$(ls "$build"/orvane_*.deb)
dpkg-deb -f "$package" Depends | grep -q 'libqt6widgets6' || { echo "package without its Qt dependency" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
for file in usr/share/applications/org.orvane.Orvane.desktop usr/share/metainfo/org.orvane.Orvane.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.orvane.Orvane.svg usr/share/icons/hicolor/48x48/apps/org.orvane.Orvane.png; do
  [ -f "$root/$file" ] || { echo "package lacks $file" >&2; exit 1; }
done
tests/ui/x_smoke_test.sh "$root/usr/bin/orvane"
echo "package $(basename "$package"): validated, unpacked and started"
