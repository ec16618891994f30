// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A one-line text box with the frame of the multi-line ones, at any height:
// the style draws the text and the caret, the box its frame and focus ring.
#pragma once

#include <QLineEdit>
#include <QString>

#include "ui/widgets/box_frame.h"

namespace orvane_ui {

class LineBox : public QLineEdit {
    Q_OBJECT
public:
    LineBox(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoxFrame frame_;
};

}  // namespace orvane_ui
