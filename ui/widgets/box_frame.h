// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame of a text box, painted by the box itself in whole device pixels
// and the same under every platform style: the styles' own frames lose a
// line at some fractional scale factors, and some draw none around a box as
// low as the value box, or let the text area cover it.
//
// At rest it is one thin line that stands out from the window around the box
// at 3:1 or more; with the keyboard focus it is two lines in the desktop's
// highlight colour, taken just far enough towards black or white to stand
// out as much from the window and from the box's own background.
#pragma once

#include <QColor>
#include <array>

class QWidget;

namespace orvane_ui {

// The logical pixels a box keeps clear along each edge for its frame.
constexpr int boxFrameRoom = 2;

// The contrast that the frame reaches against the window, and the focus ring
// against the window and the box: a little over 3:1, the least for a control's
// edge to be seen, so that rounding to the screen's colours keeps it there.
constexpr double frameContrast = 3.25;

QColor BoxFrameColour(const QWidget* box);
QColor BoxFocusColour(const QWidget* box);

// The box's background, up to its edges: a style paints none for a box
// without a frame of its own.
void PaintBoxBackground(QWidget* box);

// The frame of one box, as its focus asks. Both colours are searched for
// once and kept while the colours they come from, the window's and the
// box's, stay the same: they change only with the palette.
class BoxFrame {
public:
    void Paint(QWidget* box);

private:
    std::array<QRgb, 4> from_{};
    bool known_ = false;
    QColor rest_;
    QColor focus_;
};

}  // namespace orvane_ui
