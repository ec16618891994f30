// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Line breaks between the engine's texts and the boxes that show and take
// them. The engine ends its report lines and result lines with a lone
// carriage return, where not every widget breaks a line: for display, each
// CR LF and each lone CR becomes a line feed, and the engine's own texts keep
// their CR. A multi-line box hands the engine its text with line feeds
// alone; a one-line box holds no line break at all: there each one is a
// space.
#pragma once

#include <QString>
#include <string>

namespace orvane_ui {

// Each CR LF and each lone CR as a line feed.
QString WithLineFeeds(QString text);

QString DisplayText(const std::string& engineText);

// A document's paragraph and line separators as line feeds, every other
// character unchanged (a non-breaking space stays one).
QString SeparatorsAsLineFeeds(QString text);

// Each CR LF, CR, LF, line separator and paragraph separator as one space.
QString OnOneLine(QString text);

}  // namespace orvane_ui
