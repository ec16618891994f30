// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/line_box.h"

#include "ui/widgets/box_frame.h"

namespace orvane_ui {

// Without a frame of its own the style keeps the text clear only of its
// usual small margin; the box's frame needs its room on top of that.
LineBox::LineBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setFrame(false);
    setTextMargins(boxFrameRoom, boxFrameRoom, boxFrameRoom, boxFrameRoom);
}

// The background first, where a style paints none without a frame; the
// frame last, over whatever the style painted along the edges.
void LineBox::paintEvent(QPaintEvent* event) {
    PaintBoxBackground(this);
    QLineEdit::paintEvent(event);
    frame_.Paint(this);
}

}  // namespace orvane_ui
