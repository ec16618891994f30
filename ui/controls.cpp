/*
 * Builds labels and buttons as children of a window, which then owns and deletes them, and
 * recolours existing controls. Neither builder places its control. SetColour works through the
 * palette, so it does not change the colours that MakeButton fixes in its style sheet.
 */
#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

namespace orvane_ui {

QLabel* MakeLabel(QWidget* window, const char* name, const QString& caption, const QFont& font) {
    auto* label = new QLabel(caption, window);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    // Otherwise the label would guess the format, and a caption that looks like HTML would be
    // shown as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A style sheet, because the platform's own button style may paint over the
// palette's button colour. No button is a default button: Enter is handled
// by the windows themselves.
QPushButton* MakeButton(QWidget* window, const char* name, const QString& caption, const QFont& font,
                        const QColor& background) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    // A later setText() changes the caption but not this name.
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #6e6e6e;"
                       " border-radius: 2px; padding: 2px; }"
                       "QPushButton:hover { background-color: %2; }"
                       "QPushButton:pressed { background-color: %3; }"
                       "QPushButton:focus { border: 2px solid #202020; }"
                       "QPushButton:disabled { color: #8c8c8c; border-color: #a8a8a8; }")
            .arg(background.name(), background.lighter(104).name(), background.darker(115).name()));
    return button;
}

void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    // Starting from the control's present palette keeps its other roles; without a colour group,
    // the new colour holds for active, inactive and disabled alike.
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

}  // namespace orvane_ui
