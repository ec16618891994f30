// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace orvane_ui {

QRect KeepInside(QRect client, QMargins frame, QRect available) {
    const QRect outer = client.marginsAdded(frame);
    int dx = 0, dy = 0;
    if (outer.right() > available.right()) dx = available.right() - outer.right();
    if (outer.bottom() > available.bottom()) dy = available.bottom() - outer.bottom();
    dx = std::max(dx, available.left() - outer.left());
    dy = std::max(dy, available.top() - outer.top());
    return client.translated(dx, dy);
}

QRect CentredOn(QRect owner, QSize client, QMargins frame) {
    QRect outer(QPoint(0, 0), client.grownBy(frame));
    outer.moveCenter(owner.center());
    return outer.marginsRemoved(frame);
}

// Asked of the window system each time: the widget's own copy of its frame
// dates from its last move and can hold a frame the window manager had not
// finished drawing then.
QMargins FrameMargins(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void PlaceWindow(QWidget* window, QRect client, QMargins frame) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    window->setGeometry(screen ? KeepInside(client, frame, screen->availableGeometry()) : client);
}

namespace {

// Qt's own title bar on Wayland maximises on a double-click even where the
// minimum and maximum sizes are equal; so may a compositor's key. The state
// is undone once the change has been delivered, as the window system then
// knows it.
class NormalState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            constexpr Qt::WindowStates refused = Qt::WindowMaximized | Qt::WindowFullScreen;
            if ((window->windowState() & refused) != 0) {
                QTimer::singleShot(0, this, [window = QPointer<QWidget>(window), refused] {
                    if (window != nullptr) window->setWindowState(window->windowState() & ~refused);
                });
            }
        }
        return false;
    }
};

}  // namespace

void KeepNormalState(QWidget* window) { window->installEventFilter(new NormalState(window)); }

}  // namespace orvane_ui

#include "placement.moc"
