// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Frames painted in whole device pixels. At a fractional scale factor a line
// one logical pixel wide falls across device pixels, and whether it shows
// depends on where its control happens to stand; laid on the device pixel
// grid it stays whole and sharp at every factor.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace orvane_ui {

// The width of a thin line in device pixels: the whole part of the scale
// factor, at least one.
int ThinLine(const QPainter& painter);

// Switches a fresh painter to device pixels and returns the device pixels of
// the logical rectangle: those the toolkit gives a control standing there.
QRect EnterDevicePixels(QPainter& painter, QRect logical);

// A frame of the given width along the inside of the rectangle.
void FillFrame(QPainter& painter, QRect area, int width, const QColor& colour);

}  // namespace orvane_ui
