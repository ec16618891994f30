// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/report_box.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "ui/desktop/faces.h"
#include "ui/desktop/line_breaks.h"
#include "ui/widgets/controls.h"

namespace orvane_ui {

namespace {

// The room the whole text needs.
QSize TextRoom(const QString& text, const QFont& font, qreal lineHeight) {
    const QFontMetrics metrics(font);
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int height = qCeil(static_cast<qreal>(lines.size()) * lineHeight);
    // Document margins, frame and a scroll bar's width to spare.
    const int spare = 2 * metrics.averageCharWidth() + 24;
    return {width + spare, height + spare};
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
    // A line as the view lays it out: the font's line spacing in whole
    // pixels is up to a pixel less, which adds up over a long report.
    const QTextDocument* document = view_->document();
    const qreal lineHeight = document->documentLayout()->blockBoundingRect(document->firstBlock()).height();
    const QSize room = TextRoom(text, view_->font(), lineHeight);
    const QRect available = screen->availableGeometry();
    const QSize share(available.width() * 9 / 10, available.height() * 7 / 10);
    view_->setMinimumSize(room.boundedTo(share));
    // The view would show a scroll bar until it first has its size; one
    // the text does not need is never shown.
    if (room.width() <= share.width()) view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (room.height() <= share.height()) view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ok_->setFocus(Qt::OtherFocusReason);
}

QString ReportBox::Text() const { return view_->toPlainText(); }

void ShowReportBox(QWidget* owner, const std::string& text, const std::string& title) {
    ReportBox box(owner, QString::fromStdString(title), DisplayText(text));
    box.exec();
}

}  // namespace orvane_ui
