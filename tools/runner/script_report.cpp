// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/runner/script_report.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

#include "engine/engine_state.h"
#include "ui/widgets/text_box.h"
#include "ui/windows/main_window.h"

namespace orvane_runner {

using orvane_module::engine;

namespace {

// The control that holds the focus: the child of its window that contains
// the focus widget.
QWidget* ControlOf(QWidget* widget) {
    // A widget that is not a window has a parent, so testing isWindow() first keeps the
    // parentWidget() call from yielding null. With an editor inside a frame inside the window, the
    // climb stops at the frame.
    while (widget != nullptr && !widget->isWindow() && !widget->parentWidget()->isWindow()) {
        widget = widget->parentWidget();
    }
    // Null comes back both for no focus widget and for a window that holds the focus itself.
    return widget != nullptr && !widget->isWindow() ? widget : nullptr;
}

// In the program's active window; with none active, in the main window.
QWidget* FocusedControl(const orvane_ui::mathForm1& window) {
    QWidget* active = QApplication::activeWindow();
    // An active window without a focus widget gives null; the main window is not tried then.
    return ControlOf(active != nullptr ? active->focusWidget() : window.focusWidget());
}

// Gives [start, length], or JSON null for other kinds of control and for a null control, since
// qobject_cast passes null through.
QJsonValue Selection(QWidget* control) {
    if (const auto* box = qobject_cast<const orvane_ui::TextBox*>(control)) {
        return QJsonArray{box->SelectionStart(), box->SelectionLength()};
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) {
        // selectionStart() is -1 when nothing is selected, so the cursor stands in: a cursor after
        // the third character gives [3, 0].
        const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        return QJsonArray{start, line->selectionLength()};
    }
    return QJsonValue::Null;
}

}  // namespace

QJsonObject Report(const orvane_ui::mathForm1& window, const StepLog& log) {
    QJsonArray boxes;
    for (const BoxSeen& box : log.boxes) boxes.append(QJsonObject{{"title", box.title}, {"text", box.text}});
    QJsonArray questions;
    for (const QuestionSeen& question : log.questions) {
        questions.append(QJsonObject{{"prompt", question.prompt},
                                     {"entry", question.entry},
                                     {"errors", QJsonArray::fromStringList(question.errors)}});
    }
    // Looked up once, so that "focus" and "selection" describe the same control.
    QWidget* focus = FocusedControl(window);
    // QJsonObject keeps its keys sorted, so the order here does not set the order in the output.
    return QJsonObject{
        {"Text1", window.Text1->RawText()},
        {"Text2", window.Text2->RawText()},
        {"Label3", window.Label3->text()},
        {"resultText", QString::fromStdString(engine.resultText)},
        {"errorText", QString::fromStdString(engine.errorText)},
        {"clipboard", QApplication::clipboard()->text()},
        {"boxes", boxes},
        {"questions", questions},
        {"unanswered", log.unanswered},
        {"focus", focus != nullptr ? QJsonValue(focus->window()->objectName() + '.' + focus->objectName())
                                   : QJsonValue(QJsonValue::Null)},
        {"selection", Selection(focus)},
        {"exited", window.Ended()},
    };
}

}  // namespace orvane_runner
