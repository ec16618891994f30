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

// A background fixed by the design (Base for a text box, Window for a label
// that fills its background), with every text colour on it fixed too, so
// that the user's palette cannot put light text on it: black, a grey when
// disabled, and white on a dark blue selection.
void FixBackground(QWidget* control, QPalette::ColorRole role, const QColor& colour);

// A text colour fixed by the design on the user's window background: the
// colour itself where it reads well there, else the same hue darkened or
// lightened just enough. Set again whenever the palette changes.
void SetTextColourOnWindow(QWidget* control, const QColor& designed);

}  // namespace orvane_ui
