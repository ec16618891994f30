// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/line_breaks.h"

namespace orvane_ui {

QString WithLineFeeds(QString text) {
    // The pairs go first: were lone CRs replaced before them, "a\r\nb" would become "a\n\nb", with
    // an empty line between.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString DisplayText(const std::string& engineText) { return WithLineFeeds(QString::fromStdString(engineText)); }

}  // namespace orvane_ui
