// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/line_breaks.h"

#include <utility>

namespace orvane_ui {

QString WithLineFeeds(QString text) {
    // Before the lone CRs, so that a pair gives one line feed.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString DisplayText(const std::string& engineText) { return WithLineFeeds(QString::fromStdString(engineText)); }

QString SeparatorsAsLineFeeds(QString text) {
    // One character replaces one, so positions in the text stay valid: TextBox::DropUndoHistory()
    // puts the caret back by them.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString OnOneLine(QString text) {
    // Each break is a single line feed after this, so "a\r\nb" ends as "a b", with one space.
    text = SeparatorsAsLineFeeds(WithLineFeeds(std::move(text)));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace orvane_ui
