// Push buttons drawn in a style that shows their background colour.
#pragma once

#include <QColor>

class QPushButton;

namespace orvane_ui {

void ColourButton(QPushButton* button, const QColor& background);

}  // namespace orvane_ui
