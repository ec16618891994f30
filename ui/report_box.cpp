// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/report_box.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/line_breaks.h"

namespace orvane_ui {

namespace {

// The room the whole text needs, within what the screen leaves for it.
QSize TextRoom(const QString& text, const QFont& font, const QRect& available) {
    const QFontMetrics metrics(font);
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int height = static_cast<int>(lines.size()) * metrics.lineSpacing();
    // Document margins, frame and a scroll bar's width to spare.
    const int spare = 2 * metrics.averageCharWidth() + 24;
    return {std::min(width + spare, available.width() * 9 / 10), std::min(height + spare, available.height() * 7 / 10)};
}

}  // namespace

ReportBox::ReportBox(QWidget* owner, const QString& title, const QString& text) : QDialog(owner) {
    setWindowTitle(title);
    setAccessibleDescription(text);  // read with the title when the box opens
    setModal(true);

    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("report"));
    view_->setFont(FaceFont(Face::Mono, 9.75));
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setReadOnly(true);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setFrameShape(QFrame::NoFrame);
    SetColour(view_, QPalette::Base, palette().color(QPalette::Window));  // reads as a message, not a box to type in
    view_->setPlainText(text);
    view_->setAccessibleName(title);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setAccessibleName(ok_->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(buttons);

    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    view_->setMinimumSize(TextRoom(text, view_->font(), screen->availableGeometry()));
    ok_->setFocus(Qt::OtherFocusReason);
}

QString ReportBox::Text() const { return view_->toPlainText(); }

void ShowReportBox(QWidget* owner, const std::string& text, const std::string& title) {
    ReportBox box(owner, QString::fromStdString(title), DisplayText(text));
    box.exec();
}

}  // namespace orvane_ui
