// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How well text stands out from its background, as the web's accessibility
// guidelines measure it: from 1 (the same colour) to 21 (black on white);
// text is easily read from 4.5 on.
#pragma once

#include <QColor>

namespace orvane_ui {

constexpr double readableContrast = 4.5;

double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself where it reaches the ratio on the background, else the
// colour taken towards black or white, whichever the background is further
// from, just far enough to reach it.
QColor ReadableOn(const QColor& text, const QColor& background, double ratio = readableContrast);

// The same for a mark that stands between two backgrounds, such as a box's
// focus ring between the window and the box: taken the least way towards
// black or white that reaches the ratio on both, towards the end the first
// background is further from where both ways are as short; where no colour
// on either way does, that end itself.
QColor ReadableOnBoth(const QColor& mark, const QColor& first, const QColor& second, double ratio);

}  // namespace orvane_ui
