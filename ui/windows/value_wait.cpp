// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/value_wait.h"

#include <QEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <utility>

#include "ui/windows/value_dialog.h"

namespace orvane_ui {

ValueWait::ValueWait(QWidget* owner, std::vector<QPushButton*> commands, QWidget* keyboardHome,
                     bool minimisedStateKnown)
    : QObject(owner),
      owner_(owner),
      commands_(std::move(commands)),
      keyboardHome_(keyboardHome),
      minimisedStateKnown_(minimisedStateKnown) {}

// A nested event loop that sleeps until the dialog hides; the engine itself
// refuses a second evaluation on the state that this one is using.
void ValueWait::Run(mathForm2& dialog) {
    Begin(dialog);
    QEventLoop loop;
    connect(&dialog, &mathForm2::Hidden, &loop, [this, &loop, &dialog] {
        if (!showingAnew_ && !dialog.isVisible()) loop.quit();
    });
    loop.exec();
    End();
}

// The commands are disabled once the owner has handed the focus to the
// dialog: in the active window a disabled button would pass its focus on to
// the next, and a screen reader would speak each.
void ValueWait::Begin(mathForm2& dialog) {
    dialog_ = &dialog;
    handBackOnActivation_ = false;
    // The dialog has the keyboard: a restore that is still to come needs no
    // hand-back.
    connect(&dialog, &mathForm2::Activated, this, [this] { handBackOnActivation_ = false; });
    if (!owner_->isActiveWindow()) EnableCommands(false);  // else once the dialog is active
}

void ValueWait::End() {
    if (dialog_ != nullptr) disconnect(dialog_, &mathForm2::Activated, this, nullptr);
    dialog_ = nullptr;
    EnableCommands(true);
}

// The owner stays usable meanwhile: a click into a box keeps the keyboard
// there, and Exit, the close control and Escape end the program. The
// keyboard goes back to the dialog only where the user did nothing in the
// owner that takes it: a click released on a disabled button, a label or
// the background (Released), and the restore of the minimised program, once
// the window manager has activated the owner for it.
void ValueWait::OwnerChanged(const QEvent* event) {
    if (!Waiting()) return;
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<const QWindowStateChangeEvent*>(event);
        if (change->oldState().testFlag(Qt::WindowMinimized) && !owner_->isMinimized()) handBackOnActivation_ = true;
    }
    if (event->type() == QEvent::ActivationChange && !owner_->isActiveWindow()) EnableCommands(false);
    // A Wayland compositor tells no client that it was minimised: there an
    // activation with the pointer elsewhere is the restore's, or the
    // compositor's choice once the dialog went away, and not a click here.
    if (event->type() == QEvent::ActivationChange && owner_->isActiveWindow() && !minimisedStateKnown_ &&
        !owner_->underMouse()) {
        handBackOnActivation_ = true;
    }
    if (handBackOnActivation_ && owner_->isActiveWindow()) {
        handBackOnActivation_ = false;
        // Once the activation has been delivered in full.
        QTimer::singleShot(0, this, &ValueWait::HandBack);
    }
}

// A click on a label or on the background comes to the owner itself, and a
// disabled button takes a click and does nothing with it, as with the second
// click of a double-click on Evaluate. Once it is released the dialog takes
// the keyboard back, so that the keys typed next answer it; a press alone
// changes nothing.
void ValueWait::Released(const QWidget* target) {
    if (Waiting() && (target == owner_ || !target->isEnabled())) HandBack();
}

// Wayland lets the dialog be minimised on its own, tells no client so, and
// brings a minimised window back on no request of the client's; a window
// hidden and shown again is a new one, which the compositor maps on top with
// the keyboard.
void ValueWait::HandBack() {
    if (!Waiting() || !owner_->isActiveWindow() || !dialog_->isVisible()) return;
    if (!minimisedStateKnown_) {
        showingAnew_ = true;
        dialog_->hide();
        showingAnew_ = false;
        dialog_->show();
    }
    dialog_->activateWindow();
}

// A disabled button passes the focus along the tab order, which would leave
// it on Exit, one key from ending the program once the owner is active
// again; the keyboard's home holds it instead. The owner is inactive here,
// so no control is told that it has the focus.
void ValueWait::EnableCommands(bool enabled) {
    if (!enabled && qobject_cast<QPushButton*>(owner_->focusWidget()) != nullptr) {
        keyboardHome_->setFocus(Qt::OtherFocusReason);
    }
    for (QPushButton* command : commands_) command->setEnabled(enabled);
}

}  // namespace orvane_ui
