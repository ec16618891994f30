// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Key preview, as both windows have it: a window sees every key pressed in
// it before the control with the focus does, and a key pressed while none
// of its controls has the focus as well. A key that a control ignores goes
// on to the window too; it is not seen a second time there.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace orvane_ui {

class KeyPreview : public QObject {
    Q_OBJECT
public:
    // Watches the window and every control it holds by now; the window owns
    // the preview.
    explicit KeyPreview(QWidget* window);

signals:
    // Each key, before the control sees it; a handler swallows none.
    void KeyPressed(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_ = nullptr;
};

}  // namespace orvane_ui
