// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine ends its report lines and result lines with a lone carriage
// return; not every widget breaks a line there. For display, each CR LF and
// each lone CR becomes a line feed; the engine's own texts keep their CR.
// A one-line box holds no line break at all: there each one is a space.
#pragma once

#include <QString>
#include <string>

namespace orvane_ui {

// Each CR LF and each lone CR as a line feed.
QString WithLineFeeds(QString text);

QString DisplayText(const std::string& engineText);

// Each CR LF, CR, LF, line separator and paragraph separator as one space.
QString OnOneLine(QString text);

}  // namespace orvane_ui
