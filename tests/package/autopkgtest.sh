#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's own test (debian/tests), run by autopkgtest as Debian's CI
# runs it: the packages that check_package.sh left in build-deb/ installed
# into a throwaway root of this machine's release, which autopkgtest's
# unshare runner unpacks from a tarball in user namespaces of its own.
# Nothing is installed on this machine. The tarball is made once with
# mmdebstrap, from ORVANE_DEBIAN_MIRROR where that is set, and kept where
# sbuild keeps its own (~/.cache/sbuild/RELEASE-ARCH.tar). Its dpkg does
# not wait for each file it unpacks to reach the disk, as each root made from
# it is thrown away.
#   tests/package/autopkgtest.sh [--tarball]
# --tarball only makes the tarball, where it is missing and can be used, so
# that it can be made beside other work.
set -euo pipefail
cd "$(dirname "$0")/../.."
tarball_only=false
case ${1:-} in
  '') ;;
  --tarball) tarball_only=true ;;
  *) echo "usage: tests/package/autopkgtest.sh [--tarball]" >&2; exit 2 ;;
esac

# The runner needs user namespaces, which a chroot or a container under the
# default seccomp profile cannot make: there the test is skipped, and says
# so. ORVANE_REQUIRE_USER_NAMESPACES marks a machine that can make them,
# where a skip would hide a fault.
if ! unshare --user --map-root-user true 2>/dev/null; then
  ! $tarball_only || exit 0
  if [ -n "${ORVANE_REQUIRE_USER_NAMESPACES:-}" ]; then
    echo "autopkgtest: failed, as no user namespace can be made here" >&2
    exit 1
  fi
  echo "autopkgtest: skipped, as no user namespace can be made here"
  exit 0
fi

release=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
arch=$(dpkg --print-architecture)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cache=${XDG_CACHE_HOME:-$HOME/.cache}/sbuild
tarball=$cache/$release-$arch.tar
if [ ! -s "$tarball" ]; then
  mkdir -p "$cache"
  mirror=()
  [ -z "${ORVANE_DEBIAN_MIRROR:-}" ] || mirror=("$ORVANE_DEBIAN_MIRROR")
  trap 'rm -f "$log" "$tarball.new"' EXIT
  mmdebstrap --variant=apt --format=tar --dpkgopt=force-unsafe-io "$release" "$tarball.new" "${mirror[@]}" >"$log" 2>&1 ||
    { cat "$log" >&2; echo "mmdebstrap could not make a root of $release" >&2; exit 1; }
  mv "$tarball.new" "$tarball"
fi
! $tarball_only || exit 0

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
out=build-deb
run=(autopkgtest --quiet --apt-upgrade "$out/orvane_${version}_${arch}.deb" "$out/orvane_${version}.dsc"
  -- unshare --release "$release" --arch "$arch" --tarball "$tarball")
# The runner maps the user's subordinate ids (/etc/subuid, /etc/subgid),
# which Debian gives every user it adds, but not root. Root is given a range
# in a mount namespace of the run's own, where those two files are replaced;
# the machine's own stay as they are.
if [ "$(id -u)" -eq 0 ] && ! grep -qs '^root:' /etc/subuid; then
  ids=$(mktemp)
  trap 'rm -f "$log" "$ids"' EXIT
  echo "root:1000000:65536" >"$ids"
  # shellcheck disable=SC2016  # the inner shell expands them
  run=(unshare --mount --propagation private
    sh -c 'mount --bind "$0" /etc/subuid && mount --bind "$0" /etc/subgid && exec "$@"' "$ids" "${run[@]}")
fi
# Quiet unless a test fails; autopkgtest's status is not 0 then, nor where
# there was no test to run.
"${run[@]}" >"$log" 2>&1 || { cat "$log"; echo "autopkgtest failed" >&2; exit 1; }
grep -E '^\S+ +PASS' "$log" | sed 's/^/autopkgtest: /'
