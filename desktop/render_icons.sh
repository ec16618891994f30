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
for size in 16 24 32 48 64 128 256; do
  convert -background none -density 600 org.orvane.Orvane.svg -resize "${size}x${size}" "PNG32:icons/org.orvane.Orvane-$size.png"
done
