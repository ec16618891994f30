// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows are laid out in twips, as they were designed: 15 twips make one
// device-independent pixel, so the toolkit's high-DPI scaling applies on top.
#pragma once

#include <QRect>
#include <QWidget>

namespace orvane_ui {

inline int Twips(int twips) { return (twips + 7) / 15; }

inline QRect TwipsRect(int left, int top, int width, int height) {
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

inline void PlaceControl(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsRect(left, top, width, height));
}

}  // namespace orvane_ui
