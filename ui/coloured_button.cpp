/*
 * Restyles an existing push button around one background colour and keeps a dialog from choosing
 * it as its default button.
 */
#include "ui/coloured_button.h"

#include <QPushButton>
#include <QString>

namespace orvane_ui {

// A style sheet, because the platform's own button style may paint over the
// palette's button colour.
void ColourButton(QPushButton* button, const QColor& background) {
    // A background of #c8c8c8 turns #d0d0d0 under the mouse and #aeaeae when pressed. A button
    // pressed by mouse is hovered too, so the pressed rule must come after the hover rule to win.
    const QString sheet = QStringLiteral(
                              "QPushButton { background-color: %1; color: black; border: 1px solid #6e6e6e;"
                              " border-radius: 2px; padding: 2px; }"
                              "QPushButton:hover { background-color: %2; }"
                              "QPushButton:pressed { background-color: %3; }"
                              "QPushButton:focus { border: 2px solid #202020; }"
                              "QPushButton:disabled { color: #8c8c8c; border-color: #a8a8a8; }")
                              .arg(background.name(), background.lighter(104).name(), background.darker(115).name());
    button->setStyleSheet(sheet);
    button->setAutoDefault(false);
    button->setDefault(false);
}

}  // namespace orvane_ui
