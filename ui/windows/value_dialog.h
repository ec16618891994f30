// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// mathForm2, the value dialog: asks for the value of one variable at a time.
// It never computes anything; it hands its answer back in the engine's
// dialogReply and hides itself, and it stays hidden between questions.
#pragma once

#include <QWidget>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane_ui {

class mathForm2 : public QWidget {
    Q_OBJECT
public:
    mathForm2();

    QLabel* Label1 = nullptr;         // the prompt
    QLineEdit* Text1 = nullptr;       // the value box
    QLabel* Label2 = nullptr;         // the error label
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Exit

    // Focus to the value box, caret after its last character.
    void CaretToEnd();

    // The error label's caption, "" to empty it.
    void SetErrorCaption(const QString& caption);

signals:
    // The dialog stopped being visible: answered, or closed.
    void Hidden();
    // The dialog became the active window.
    void Activated();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mathForm2Activate();
    void mathForm2KeyPress(QKeyEvent* event);
    void Text1KeyPress(QKeyEvent* event);
    void Command1Click();
    void Command2Click();
    // The reply in dialogReply: an accepted entry, or noValueReply.
    void Answer(std::string_view reply);
};

}  // namespace orvane_ui
