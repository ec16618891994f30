// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/text_box.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/widgets/box_frame.h"
#include "ui/widgets/line_breaks.h"

namespace orvane_ui {

namespace {

// The application's style, but for where the scroll bar goes: some styles set
// it beside a box's frame rather than inside it.
class ScrollBarInsideFrame : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ScrollView_FrameOnlyAroundContents) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// The first `count` characters, never ending inside a surrogate pair.
QString Cut(const QString& text, int count) {
    if (count >= text.size()) return text;
    if (count <= 0) return {};
    if (text.at(count - 1).isHighSurrogate()) --count;
    return text.left(count);
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    // The box's own frame has the same room under every style, clear of the
    // text area and the scroll bar, which would cover it: a plain frame's
    // width is its line width, whatever the style, and the style is not let
    // set the scroll bar outside it.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(boxFrameRoom);
    auto* style = new ScrollBarInsideFrame(QApplication::style()->name());
    style->setParent(this);
    setStyle(style);
    // The undo history would otherwise grow with every edit for the life of
    // the process, and with it the document's store of every text ever
    // inserted: past the bound both start again from the current text.
    connect(document(), &QTextDocument::undoCommandAdded, this, &TextBox::UndoStepAdded);
}

// Once the edit that took the history past its bound is over.
void TextBox::UndoStepAdded() {
    if (document()->availableUndoSteps() > maxUndoSteps) {
        QMetaObject::invokeMethod(this, &TextBox::DropUndoHistory, Qt::QueuedConnection);
    }
}

// Setting the text anew is the one way to empty the document's store; the
// caret, the selection and the scroll position are put back.
void TextBox::DropUndoHistory() {
    const QTextCursor before = textCursor();
    const int anchor = before.anchor();
    const int position = before.position();
    const int scrolled = verticalScrollBar()->value();
    setPlainText(RawText());
    QTextCursor after = textCursor();
    after.setPosition(anchor);
    after.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(after);
    verticalScrollBar()->setValue(scrolled);
}

// The box's own frame, and inside it, up to the text area and the scroll
// bar, the box's background.
bool TextBox::event(QEvent* event) {
    if (event->type() != QEvent::Paint) return QPlainTextEdit::event(event);
    PaintBoxBackground(this);
    frame_.Paint(this);
    return true;
}

QString TextBox::RawText() const { return SeparatorsAsLineFeeds(document()->toRawText()); }

int TextBox::Length() const { return document()->characterCount() - 1; }

int TextBox::SelectionStart() const { return textCursor().selectionStart(); }

int TextBox::SelectionLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

int TextBox::Room() const { return maxTyped - (Length() - SelectionLength()); }

void TextBox::InsertTyped(QString text) {
    text = Cut(WithLineFeeds(text), Room());
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// A character outside the Basic Multilingual Plane is selected whole or not
// at all: half of its surrogate pair shows no highlight, or a broken glyph.
// A caret inside a pair stands before it.
void TextBox::Select(int start, int length) {
    const int end = Length();
    int first = std::clamp(start, 0, end);
    int last = std::clamp(start + length, first, end);
    const bool caret = last == first;
    if (InsidePair(first)) --first;
    if (caret) {
        last = first;
    } else if (InsidePair(last)) {
        ++last;
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(first);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

bool TextBox::InsidePair(int position) const {
    const QTextDocument* text = document();
    return text->characterAt(position).isLowSurrogate() && text->characterAt(position - 1).isHighSurrogate();
}

// A key that would add characters beyond the limit is refused; every other
// key does what it does in any text box.
void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly()) {
        int adds = 0;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            adds = 1;
        } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
            adds = static_cast<int>(event->text().size());
        }
        if (adds > 0 && adds > Room()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const int room = Room() + event->replacementLength();
    if (isReadOnly() || event->commitString().size() <= room) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(Cut(event->commitString(), room), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
    event->accept();
}

// Paste and drop both arrive here.
void TextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || source == nullptr || !source->hasText()) return;
    InsertTyped(source->text());
}

}  // namespace orvane_ui

#include "text_box.moc"
