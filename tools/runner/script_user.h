// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Acts as the user of the real windows, one script step at a time: presses
// in the main window, answers the value dialog whenever it waits, and reads
// and closes every report box that opens.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "tools/runner/script_step.h"

namespace orvane_ui {
class mathForm1;
}

namespace orvane_runner {

struct BoxSeen {
    QString title;
    QString text;
};

struct QuestionSeen {
    QString prompt;      // the dialog's Label1 when it was shown
    QString entry;       // its Text1 when it was shown
    QStringList errors;  // its Label2 after each rejected entry
};

// What one step brought up.
struct StepLog {
    std::vector<BoxSeen> boxes;
    std::vector<QuestionSeen> questions;
    int unanswered = 0;
};

class ScriptUser : public QObject {
    Q_OBJECT
public:
    explicit ScriptUser(orvane_ui::mathForm1& window);
    ~ScriptUser() override;

    // Plays the step; returns when its press has run to its end.
    void Run(const Step& step);
    const StepLog& Log() const { return log_; }

protected:
    // Sees every window of the program being shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DoPress(Press press);
    // Runs inside the dialog's wait: the next action, or the close control
    // when none is left.
    void AnswerDialog();
    void Act(const DialogAction& action);

    orvane_ui::mathForm1& window_;
    std::vector<DialogAction> actions_;
    std::size_t nextAction_ = 0;
    bool answering_ = false;
    StepLog log_;
};

// Runs the events that are pending now, and those they post in turn.
void Settle();

// Lets the window become the active one, as it does for a person; gives up
// after a few seconds on a platform that never activates it.
void WaitUntilActive(QWidget& window);

}  // namespace orvane_runner
