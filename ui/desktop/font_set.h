// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the process registers. At the first use of a font the toolkit's
// font database registers every font fontconfig offers, which on a desktop
// with a few thousand fonts costs more than the rest of start-up; the windows
// show three faces.
#pragma once

#include <QStringList>

namespace orvane_ui {

// Makes a fontconfig configuration of this process's own the current one:
// the system's and the user's configuration, accepting only the fonts of
// WindowFontFamilies(). Call before the QApplication is created. Where the
// fonts so accepted lack a face of the windows, the platform's own face or
// glyphs for what a user may type or paste, the process keeps every font and
// the result is false.
bool LimitFontsToWindowFaces();

// Every family of the windows' faces and their stand-ins, and the families
// fontconfig prefers for the platform's own texts as far as the first of
// those (of these, only the regular and bold fonts of normal width).
QStringList WindowFontFamilies();

}  // namespace orvane_ui
