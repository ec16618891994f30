// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/device_pixels.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace orvane_ui {

int ThinLine(const QPainter& painter) {
    return std::max(1, static_cast<int>(std::floor(painter.device()->devicePixelRatioF() + 1e-6)));
}

// The device transform holds the control's place in the window and the
// scale factor; its inverse as world transform leaves plain device pixels.
// Each edge is rounded on its own, as the toolkit rounds a control's clip.
QRect EnterDevicePixels(QPainter& painter, QRect logical) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF exact = toDevice.mapRect(QRectF(logical));
    painter.setWorldTransform(toDevice.inverted());
    return QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
                 QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
}

void FillFrame(QPainter& painter, QRect area, int width, const QColor& colour) {
    const int across = std::min(width, std::min(area.width(), area.height()) / 2);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), across), colour);
    painter.fillRect(QRect(area.left(), area.bottom() - across + 1, area.width(), across), colour);
    painter.fillRect(QRect(area.left(), area.top() + across, across, area.height() - 2 * across), colour);
    painter.fillRect(QRect(area.right() - across + 1, area.top() + across, across, area.height() - 2 * across), colour);
}

}  // namespace orvane_ui
