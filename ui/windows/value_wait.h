// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wait for a value: while the value dialog asks, a nested event loop
// runs, the owner's commands but Exit are disabled, and the keyboard goes
// back to the dialog wherever nothing in the owner takes it. The owner
// forwards its events here.
#pragma once

#include <QObject>
#include <vector>

class QEvent;
class QPushButton;
class QWidget;

namespace orvane_ui {

class mathForm2;

class ValueWait : public QObject {
    Q_OBJECT
public:
    // The commands are disabled during the wait; keyboardHome holds the
    // owner's focus meanwhile, in place of a disabled command. Where the
    // window system does not say that a window was minimised (Wayland),
    // other rules stand in for the restore.
    ValueWait(QWidget* owner, std::vector<QPushButton*> commands, QWidget* keyboardHome, bool minimisedStateKnown);

    // Runs the wait until the dialog hides, or the application quits.
    void Run(mathForm2& dialog);
    // The wait without its loop, for whoever runs one.
    void Begin(mathForm2& dialog);
    void End();
    bool Waiting() const { return dialog_ != nullptr; }

    // The owner's events during the wait.
    void OwnerChanged(const QEvent* event);
    // A mouse release on the owner itself or on one of its controls.
    void Released(const QWidget* target);
    // Gives the keyboard back to the dialog, where the owner has it.
    void HandBack();

private:
    void EnableCommands(bool enabled);

    QWidget* owner_;
    std::vector<QPushButton*> commands_;
    QWidget* keyboardHome_;
    bool minimisedStateKnown_;
    mathForm2* dialog_ = nullptr;  // the dialog that asks, during the wait
    // The minimised owner was restored: its activation hands back.
    bool handBackOnActivation_ = false;
    // The dialog is hidden only to be shown again: the wait goes on.
    bool showingAnew_ = false;
};

}  // namespace orvane_ui
