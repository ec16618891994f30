// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/key_preview.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace orvane_ui {

KeyPreview::KeyPreview(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) control->installEventFilter(this);
}

// A key comes to the window itself either with no control focused or after
// a control has seen and ignored it; only the first is new.
bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched != window_ || window_->focusWidget() == nullptr)) {
        emit KeyPressed(static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvane_ui
