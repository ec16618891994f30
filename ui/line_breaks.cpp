/*
 * Decodes the engine's UTF-8 text for display and turns CR LF pairs, then lone CRs, into line
 * feeds.
 */
#include "ui/line_breaks.h"

namespace orvane_ui {

QString DisplayText(const std::string& engineText) {
    QString text = QString::fromStdString(engineText);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace orvane_ui
