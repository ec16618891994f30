// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as painted, read in device pixels: a widget or a part of its
// window grabbed, the colours met in a region, where the ink lies, and what
// changed between two grabs.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

namespace orvane_test {

// The widget painted on its own, at its device pixel ratio.
QImage Grabbed(QWidget* widget);

// A part of a control, in the control's own coordinates (the whole control
// by default), as its window shows it: with what the window paints behind.
QImage AsShown(QWidget* control, QRect part = {});

// The widget painted at `scale` device pixels to the logical one, whatever
// the screen's, over device pixels filled with `under`.
QImage RenderedAt(QWidget* widget, double scale, const QColor& under);

// The colour of one pixel of the widget's own grab.
QColor PixelAt(QWidget* widget, QPoint point);

// How many pixels of each colour a region holds.
using ColourCounts = QHash<QRgb, int>;
ColourCounts CountColours(const QImage& image, const QRect& area);

// The colour met most often: the background of what was counted. Invalid
// when nothing was.
QColor MostCommon(const ColourCounts& counts);

// The pixels of a region that `isInk` picks.
struct Ink {
    QRect bounds;  // the smallest rectangle around them; empty when there are none
    int pixels = 0;
};
Ink InkIn(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& isInk);

// Where two grabs of the same size differ.
QList<QPoint> Changed(const QImage& before, const QImage& after);

}  // namespace orvane_test
