// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/runner/script_user.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "ui/widgets/text_box.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_box.h"
#include "ui/windows/value_dialog.h"

namespace orvane_runner {

namespace {

// Both events are sent directly, so the key's effects have happened by the time this returns.
void TypeKey(QWidget* target, Qt::Key key, const QString& text) {
    // Handling the press may destroy the target; the guarded pointer then turns null and the
    // release is skipped.
    QPointer<QWidget> receiver(target);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &press);
    if (receiver.isNull()) return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &release);
}

void TypeEscape(QWidget* target) { TypeKey(target, Qt::Key_Escape, QString(QChar(27))); }

// The window's own close control, as the window system delivers it.
void UseCloseControl(QWidget* window) {
    // Only a widget that already has a native window has a handle; without one the widget is
    // closed directly.
    if (QWindow* handle = window->windowHandle()) {
        handle->close();
    } else {
        window->close();
    }
}

}  // namespace

// Handling one event can post another, hence the repeated rounds. The number is fixed, so a chain
// of events that keeps posting cannot hold the runner here.
void Settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Waits in nested event loops of about 10 ms each, so other events are handled meanwhile and the
// window may be hidden on return. Callers must check again.
void WaitUntilActive(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != &window && window.isVisible() && waited.elapsed() < 5000) {
        QEventLoop pause;
        QTimer::singleShot(10, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

// A filter on the application object sees the events of widgets this class holds no pointer to,
// such as a report box created during a press.
ScriptUser::ScriptUser(orvane_ui::mathForm1& window) : window_(window) { qApp->installEventFilter(this); }

ScriptUser::~ScriptUser() { qApp->removeEventFilter(this); }

// Clears the previous step's log, so read Log() before the next call. The text goes in before the
// press, which therefore works on the new expression.
void ScriptUser::Run(const Step& step) {
    log_ = {};
    actions_ = step.dialog;
    nextAction_ = 0;
    if (step.text) {
        // With everything selected, the insertion replaces the old expression instead of adding to
        // it.
        window_.Text1->selectAll();
        window_.Text1->InsertTyped(*step.text);
    }
    if (step.press) DoPress(*step.press);
    Settle();
}

// click() runs the button's handlers before it returns. Act also calls this for Main actions, so
// it can run nested inside an earlier press.
void ScriptUser::DoPress(Press press) {
    // The button numbers do not follow the order of Press: Exit is Command3, Vocabulary is
    // Command4.
    switch (press) {
        case Press::Evaluate: window_.Command1->click(); break;
        case Press::Clear: window_.Command2->click(); break;
        case Press::Vocabulary: window_.Command4->click(); break;
        case Press::Tokens: window_.Command5->click(); break;
        case Press::Trace: window_.Command6->click(); break;
        case Press::Example: window_.Command7->click(); break;
        case Press::Exit: window_.Command3->click(); break;
        case Press::Copy: window_.Command8->click(); break;
        case Press::Escape: {
            QWidget* focus = window_.focusWidget();
            TypeEscape(focus != nullptr ? focus : window_.Text1);
            break;
        }
        case Press::Close: UseCloseControl(&window_); break;
    }
}

// Returns false throughout, so the widget still gets its show event. Here the text is only
// recorded; the answers are queued to run after that event.
bool ScriptUser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    if (auto* box = qobject_cast<orvane_ui::ReportBox*>(watched)) {
        log_.boxes.push_back({box->windowTitle(), box->Text()});
        QPointer<orvane_ui::ReportBox> shown(box);
        // With the box as context, the queued click is dropped if the box is destroyed first.
        QMetaObject::invokeMethod(
            box,
            [shown] {
                if (shown) shown->OkButton()->click();
            },
            Qt::QueuedConnection);
    } else if (orvane_ui::mathForm2* dialog = window_.ValueDialog(); dialog != nullptr && watched == dialog) {
        log_.questions.push_back({dialog->Label1->text(), dialog->Text1->text(), {}});
        QMetaObject::invokeMethod(this, &ScriptUser::AnswerDialog, Qt::QueuedConnection);
    }
    return false;
}

void ScriptUser::AnswerDialog() {
    orvane_ui::mathForm2* dialog = window_.ValueDialog();
    // Waiting and acting can both run events, and another queued call may arrive during them. It
    // is dropped here; the outer call queues a new one at its end if the dialog is still visible.
    if (answering_ || dialog == nullptr || !dialog->isVisible()) return;
    answering_ = true;
    WaitUntilActive(*dialog);
    if (dialog->isVisible()) {
        if (nextAction_ < actions_.size()) {
            // The index moves on before the action runs and is not reset between dialogs of one
            // step. With "ok:x" and "ok:3", a refused x leaves the dialog open and the next round
            // enters 3.
            Act(actions_[nextAction_++]);
        } else {
            ++log_.unanswered;
            UseCloseControl(dialog);
        }
    }
    answering_ = false;
    // Still waiting: a refused entry, or a click in the main window.
    if (dialog->isVisible()) QMetaObject::invokeMethod(this, &ScriptUser::AnswerDialog, Qt::QueuedConnection);
}

// Needs an existing dialog, which AnswerDialog has checked.
void ScriptUser::Act(const DialogAction& action) {
    orvane_ui::mathForm2& dialog = *window_.ValueDialog();
    using Kind = DialogAction::Kind;
    switch (action.kind) {
        case Kind::Ok:
        case Kind::Enter:
            dialog.Text1->setText(action.entry);
            if (action.kind == Kind::Ok) {
                dialog.Command1->click();
            } else {
                TypeKey(dialog.Text1, Qt::Key_Return, QStringLiteral("\r"));
            }
            // A dialog still open after the entry has refused it. The message goes to the latest
            // question, which eventFilter added when the dialog was shown.
            if (dialog.isVisible()) log_.questions.back().errors << dialog.Label2->text();
            break;
        case Kind::Exit: dialog.Command2->click(); break;
        case Kind::Escape: {
            QWidget* focus = dialog.focusWidget();
            TypeEscape(focus != nullptr ? focus : &dialog);
            break;
        }
        case Kind::Close: UseCloseControl(&dialog); break;
        case Kind::Main: DoPress(action.press); break;
    }
}

}  // namespace orvane_runner
