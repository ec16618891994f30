// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A multi-line text box with a vertical scroll bar that takes at most
// maxTyped characters from the keyboard, a paste, a drop or an input method;
// text set by the program is not limited.
#pragma once

#include <QPlainTextEdit>
#include <QString>

#include "ui/widgets/box_frame.h"

namespace orvane_ui {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int maxTyped = 1000;
    static constexpr int maxUndoSteps = 100;

    explicit TextBox(QWidget* parent);

    // The text as typed: paragraph and line breaks as LF, every other
    // character unchanged (a non-breaking space stays one).
    QString RawText() const;
    int Length() const;

    // Inserts as the user would, in place of the selection: cut to what
    // still fits under the limit.
    void InsertTyped(QString text);

    // Positions and lengths count UTF-16 units; a surrogate pair is never
    // split by the selection.
    void Select(int start, int length);
    int SelectionStart() const;
    int SelectionLength() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int Room() const;
    // Whether the position falls between the two halves of a surrogate pair.
    bool InsidePair(int position) const;
    void UndoStepAdded();
    void DropUndoHistory();

    BoxFrame frame_;
};

}  // namespace orvane_ui
