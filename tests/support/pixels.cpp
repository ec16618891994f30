// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/pixels.h"

#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace orvane_test {

// Grabs are sized in device pixels, so points and areas given to the readers below index the
// image. At a ratio of 2, logical (10, 5) lies at (20, 10).
QImage Grabbed(QWidget* widget) { return widget->grab().toImage(); }

QImage AsShown(QWidget* control, QRect part) {
    if (part.isNull()) part = control->rect();
    QWidget* window = control->window();
    // Grabbing the window instead of the control brings in the background and whatever overlaps,
    // so the corner must first be mapped to window coordinates.
    return window->grab(QRect(control->mapTo(window, part.topLeft()), part.size())).toImage();
}

QImage RenderedAt(QWidget* widget, double scale, const QColor& under) {
    QImage image(widget->size() * scale, QImage::Format_ARGB32);
    // Set before rendering, since the painter takes its scale from the image; otherwise the widget
    // would fill only a corner at scale 2.
    image.setDevicePixelRatio(scale);
    image.fill(under);
    widget->render(&image);
    return image;
}

QColor PixelAt(QWidget* widget, QPoint point) { return Grabbed(widget).pixelColor(point); }

ColourCounts CountColours(const QImage& image, const QRect& area) {
    ColourCounts counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    }
    return counts;
}

QColor MostCommon(const ColourCounts& counts) {
    // An empty range has no maximum to dereference.
    if (counts.isEmpty()) return {};
    const auto most = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // Alpha is dropped here, so the colour comes back opaque.
    return QColor::fromRgb(most->first);
}

Ink InkIn(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& isInk) {
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isInk(image.pixelColor(x, y))) continue;
            // Uniting with the initial null rectangle yields the pixel itself; (3, 4) then (5, 4)
            // give a 3 by 1 rectangle.
            ink.bounds |= QRect(x, y, 1, 1);
            ++ink.pixels;
        }
    }
    return ink;
}

QList<QPoint> Changed(const QImage& before, const QImage& after) {
    QList<QPoint> changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) changed << QPoint(x, y);
        }
    }
    return changed;
}

}  // namespace orvane_test
