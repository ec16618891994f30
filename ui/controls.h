// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The labels and buttons of both windows, made alike: named, in their face,
// and buttons drawn in a style that shows their background colour. A label's
// caption is also its accessible name unless it is given one.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace orvane_ui {

QLabel* MakeLabel(QWidget* window, const char* name, const QString& caption, const QFont& font);

QPushButton* MakeButton(QWidget* window, const char* name, const QString& caption, const QFont& font,
                        const QColor& background);

void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);

}  // namespace orvane_ui
