#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a Debian system gets it. The desktop entry and the metainfo
# validate; dpkg-buildpackage builds the source and binary packages from a
# copy of the tree; lintian finds no error or warning in them, every compile
# and link had the hardening flags and both programs carry their marks;
# unpacked into a temporary root, their manual pages are found by keyword,
# the program starts on a real X server, shows its window and ends with
# Escape, and orvane-eval evaluates. The engine's and orvane-eval's tests run
# in the package build. The packages are left in build-deb/.
#   tests/package/check_package.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${1:-$(nproc)}

# Each checker's own words are shown when it finds fault.
desktop-file-validate data/org.orvane.Orvane.desktop
appstream=$(appstreamcli validate --no-net data/org.orvane.Orvane.metainfo.xml 2>&1) || {
  echo "$appstream" >&2
  echo "appstreamcli finds fault with the metainfo" >&2
  exit 1
}

# dpkg-buildpackage writes its results beside the source folder, so the copy
# of the tree it builds from goes one level down in build-deb/. The copy
# holds what Git holds or would hold: no build folders.
out=build-deb
rm -rf "$out"
mkdir -p "$out/orvane"
git ls-files -z --cached --others --exclude-standard | tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$out/orvane"
# The log begins as a build daemon's does, so that blhc knows how far apart
# parallel jobs may print a compile's progress line and its command.
log=$out/build.log
export DEB_BUILD_OPTIONS="parallel=$jobs"
echo "DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS" >"$log"
(cd "$out/orvane" && dpkg-buildpackage -us -uc) >>"$log" 2>&1 || { cat "$log"; exit 1; }

# The engine's tests ran in the package build (dh_auto_test).
grep -q 'tests passed, 0 tests failed out of' "$log" || { echo "the package build ran no engine test" >&2; exit 1; }

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
package=$out/orvane_${version}_${arch}.deb
changes=$out/orvane_${version}_${arch}.changes
[ -f "$out/orvane-dbgsym_${version}_${arch}.deb" ] || { echo "no debug symbols package" >&2; exit 1; }

lintian --pedantic --display-info --fail-on error,warning "$package" "$changes" \
  2> >(grep -v 'running with root privileges' >&2)
blhc --bindnow "$log"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
dpkg-deb -f "$package" Depends | grep -q 'libqt6widgets6' || { echo "package without its Qt dependency" >&2; exit 1; }
for file in usr/share/applications/org.orvane.Orvane.desktop usr/share/metainfo/org.orvane.Orvane.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.orvane.Orvane.svg usr/share/icons/hicolor/48x48/apps/org.orvane.Orvane.png \
            usr/share/man/man1/orvane.1.gz usr/share/man/man1/orvane-eval.1.gz usr/share/doc/orvane/copyright; do
  [ -f "$root/$file" ] || { echo "package lacks $file" >&2; exit 1; }
done

# The marks asked for are those the release's toolchain can give. The
# program's only fortifiable calls are the standard library's copies of
# unknown size; blhc above shows that fortify was on for every compile. A
# program carries the control-flow protection mark only where the C start
# files carry it too, which Debian's do not on every release. Branch
# protection exists on arm64 only, though some versions of hardening-check
# ask for it everywhere.
skip=(--nofortify)
start_notes=$(readelf -n "$(gcc -print-file-name=Scrt1.o)")
[[ $start_notes == *"feature: IBT"* ]] || skip+=(--nocfprotection)
checks=$(hardening-check --help 2>&1 || true)
[ "$arch" != arm64 ] && [[ $checks == *--nobranchprotection* ]] && skip+=(--nobranchprotection)
hardening-check --quiet "${skip[@]}" "$root/usr/bin/orvane" "$root/usr/bin/orvane-eval"

mandb --quiet "$root/usr/share/man"
man -M "$root/usr/share/man" -k calculator | grep -q '^orvane (1)' || { echo "man -k calculator does not list orvane(1)" >&2; exit 1; }
man -M "$root/usr/share/man" -k arithmetic | grep -q '^orvane-eval (1)' || { echo "man -k arithmetic does not list orvane-eval(1)" >&2; exit 1; }

tests/desktop/x_smoke_test.sh "$root/usr/bin/orvane"
[ "$("$root/usr/bin/orvane-eval" '1 / 3 * 3')" = 0.999999999999999 ] || { echo "the packaged orvane-eval does not evaluate" >&2; exit 1; }
echo "package $(basename "$package"): built, linted, unpacked and started"
