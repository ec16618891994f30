// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal box of the three reports: the report text with its title and one
// OK button. The text is monospaced and never wrapped, so that its columns
// line up, and it scrolls where it is larger than the screen allows.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace orvane_ui {

class ReportBox : public QDialog {
    Q_OBJECT
public:
    ReportBox(QWidget* owner, const QString& title, const QString& text);

    QString Text() const;
    QPushButton* OkButton() const { return ok_; }

    // Before it is first shown: its frame centred on its owner's.
    void CentreOnOwner();

private:
    QPlainTextEdit* view_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Shows the report and returns when its box is closed, however closed.
void ShowReportBox(QWidget* owner, const std::string& text, const std::string& title);

}  // namespace orvane_ui
