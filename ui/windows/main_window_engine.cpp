// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The operations through which the engine shows its outcome and asks the
// value dialog its questions.

#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include "ui/platform/placement.h"
#include "ui/widgets/line_breaks.h"
#include "ui/widgets/text_box.h"
#include "ui/windows/accessibility.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_box.h"
#include "ui/windows/value_dialog.h"
#include "ui/windows/value_wait.h"

namespace orvane_ui {

std::string mathForm1::Text1Text() const { return Text1->RawText().toStdString(); }

void mathForm1::SetText1Text(const std::string& text) { Text1->setPlainText(DisplayText(text)); }

void mathForm1::SetText2Text(const std::string& text) { Text2->setPlainText(DisplayText(text)); }

// A screen reader is told the result or message as well (OutcomeVoice).
void mathForm1::SetLabel3Caption(const std::string& caption) {
    const QString text = DisplayText(caption);
    Label3->setText(text);
    voice_->Tell(text.trimmed());
}

void mathForm1::CaretToEnd() {
    activateWindow();
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->Select(Text1->Length(), 0);
}

void mathForm1::SelectAllInput() {
    activateWindow();
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->Select(0, Text1->Length());
}

void mathForm1::SelectInText2(std::int16_t start, std::int16_t length) {
    activateWindow();
    Text2->setFocus(Qt::OtherFocusReason);
    Text2->Select(start, length);
}

// Created at its first question, then kept, hidden between questions.
mathForm2& mathForm1::Dialog() {
    if (dialog_ == nullptr) {
        dialog_ = std::make_unique<mathForm2>();
        // Kept above the main window by the window manager.
        dialog_->windowHandle()->setTransientParent(windowHandle());
    }
    return *dialog_;
}

void mathForm1::SetDialogPrompt(const std::string& caption) {
    Dialog().Label1->setText(QString::fromStdString(caption));
}

void mathForm1::SetDialogEntry(const std::string& text) { Dialog().Text1->setText(QString::fromStdString(text)); }

void mathForm1::SetDialogError(const std::string& caption) {
    Dialog().SetErrorCaption(QString::fromStdString(caption));
}

void mathForm1::ShowDialog() {
    mathForm2& dialog = Dialog();
    // Before its first showing the window manager has not framed the dialog
    // yet; it will frame it as it framed this window, so that frame stands in
    // and the first showing lands where the later ones do.
    QMargins frame = FrameMargins(&dialog);
    if (frame.isNull()) frame = FrameMargins(this);
    const QRect owner = geometry().marginsAdded(FrameMargins(this));
    PlaceWindow(&dialog, CentredOn(owner, dialog.size(), frame), frame);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void mathForm1::DialogCaretToEnd() { Dialog().CaretToEnd(); }

// The wait itself is ValueWait's.
bool mathForm1::WaitWhileDialogVisible() {
    if (ended_) return false;
    if (dialog_ == nullptr || !dialog_->isVisible()) return true;
    wait_->Run(*dialog_);
    // The loop also ends when the application is told to quit: that ends
    // the program as Exit does.
    if (!ended_ && dialog_->isVisible()) close();
    if (ended_) return false;
    activateWindow();  // back from the dialog, as after any answer
    return true;
}

void mathForm1::ShowReportBox(const std::string& text, const std::string& title) {
    orvane_ui::ShowReportBox(this, text, title);
}

}  // namespace orvane_ui
