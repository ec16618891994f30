// The modal message box of the three reports.
#pragma once

#include <string>

class QWidget;

namespace orvane_ui {

// Shows the report with its title and one OK button, in a monospaced face so
// that its columns line up; returns when the box is closed, however closed.
void ShowReportBox(QWidget* owner, const std::string& text, const std::string& title);

}  // namespace orvane_ui
