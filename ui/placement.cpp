// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orvane_ui {

QRect KeepInside(const QRect& client, const QMargins& frame, const QRect& available) {
    const QRect outer = client.marginsAdded(frame);
    int dx = 0, dy = 0;
    if (outer.right() > available.right()) dx = available.right() - outer.right();
    if (outer.bottom() > available.bottom()) dy = available.bottom() - outer.bottom();
    // The left and top edges come last and win where the window does not fit: in an area from 0 to
    // 999, an outer rectangle from 50 to 1249 first gives dx = -250, then max(-250, -50) = -50,
    // which puts the left edge at 0.
    dx = std::max(dx, available.left() - outer.left());
    dy = std::max(dy, available.top() - outer.top());
    return client.translated(dx, dy);
}

QRect CentredOn(const QRect& owner, const QSize& client, const QMargins& frame) {
    QRect outer(QPoint(0, 0), client.grownBy(frame));
    outer.moveCenter(owner.center());
    // The frame counts in the centring, then comes off, since setGeometry() takes the client
    // rectangle.
    return outer.marginsRemoved(frame);
}

QMargins FrameMargins(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // right() and bottom() are inclusive in both rectangles, so their differences are the exact
    // margins.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void PlaceWindow(QWidget* window, const QRect& client, const QMargins& frame) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    window->setGeometry(screen ? KeepInside(client, frame, screen->availableGeometry()) : client);
}

}  // namespace orvane_ui
