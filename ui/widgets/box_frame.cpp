// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/box_frame.h"

#include <QPainter>
#include <QWidget>

#include "ui/platform/contrast.h"
#include "ui/platform/device_pixels.h"

namespace orvane_ui {

namespace {

// Halfway between two colours, channel by channel.
QColor Between(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// The window's own palette: a box may fix its own colours, the frame belongs
// to the window around it.
const QPalette& WindowPalette(const QWidget* box) { return box->window()->palette(); }

}  // namespace

// Halfway between the window's text and background, which stands out on
// both the window and the box; darker or lighter where the window's colours
// lie too close for that.
QColor BoxFrameColour(const QWidget* box) {
    const QPalette& colours = WindowPalette(box);
    const QColor window = colours.color(QPalette::Window);
    return ReadableOn(Between(colours.color(QPalette::WindowText), window), window, frameContrast);
}

// A light box on a dark window leaves only a narrow band of middle tones
// that stand out from both: there the ring asks a little less, down to the
// least that counts.
QColor BoxFocusColour(const QWidget* box) {
    const QPalette& colours = WindowPalette(box);
    const QColor window = colours.color(QPalette::Window);
    const QColor base = box->palette().color(QPalette::Base);
    QColor ring;
    for (const double ratio : {frameContrast, 3.1, 3.0}) {
        ring = ReadableOnBoth(colours.color(QPalette::Highlight), window, base, ratio);
        if (ContrastRatio(ring, window) >= ratio && ContrastRatio(ring, base) >= ratio) break;
    }
    return ring;
}

void PaintBoxBackground(QWidget* box) {
    QPainter painter(box);
    painter.fillRect(EnterDevicePixels(painter, box->rect()), box->palette().color(QPalette::Base));
}

void BoxFrame::Paint(QWidget* box) {
    const QPalette& colours = WindowPalette(box);
    const std::array<QRgb, 4> from{colours.color(QPalette::Window).rgba(), colours.color(QPalette::WindowText).rgba(),
                                   colours.color(QPalette::Highlight).rgba(),
                                   box->palette().color(QPalette::Base).rgba()};
    if (!known_ || from != from_) {
        from_ = from;
        known_ = true;
        rest_ = BoxFrameColour(box);
        focus_ = BoxFocusColour(box);
    }
    QPainter painter(box);
    const int line = ThinLine(painter);
    const QRect area = EnterDevicePixels(painter, box->rect());
    if (box->hasFocus()) {
        FillFrame(painter, area, 2 * line, focus_);
    } else {
        FillFrame(painter, area, line, rest_);
    }
}

}  // namespace orvane_ui
