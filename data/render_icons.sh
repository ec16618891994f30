#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the PNG sizes of the icon from its SVG (ImageMagick). The PNGs are
# committed: the window icon is built into the program from them, and the
# hicolor theme gets them beside the SVG.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p icons
# The application id and the sizes are those of cmake/identity.cmake.
id=$(sed -n 's/^set(ORVANE_APP_ID \(.*\))$/\1/p' ../cmake/identity.cmake)
sizes=$(sed -n 's/^set(ORVANE_ICON_SIZES \(.*\))$/\1/p' ../cmake/identity.cmake)
for size in $sizes; do
  convert -background none -density 600 "$id.svg" -resize "${size}x${size}" "PNG32:icons/$id-$size.png"
done
