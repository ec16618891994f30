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
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "ui/platform/faces.h"
#include "ui/platform/placement.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/line_breaks.h"

namespace orvane_ui {

namespace {

// The room the whole text needs: its lines within the document's margins,
// with a pixel to spare each way and, across, a scroll bar's width besides.
QSize TextRoom(const QString& text, const QFont& font, qreal lineHeight, qreal margin) {
    const QFontMetrics metrics(font);
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int height = qCeil((static_cast<qreal>(lines.size()) * lineHeight) + (2 * margin)) + 2;
    return {width + (2 * metrics.averageCharWidth()) + 24, height};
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

    // A button of our own caption: the platform's standard OK can come with
    // an icon and a mnemonic, which a box with one button does not need.
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_->setAccessibleName(ok_->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Sized to its text, as the desktop's message boxes are, and not
    // resizable.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(view_);
    layout->addWidget(buttons);

    const QScreen* screen =
        owner != nullptr && owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    // A line as the view lays it out: the font's line spacing in whole
    // pixels is up to a pixel less, which adds up over a long report.
    const QTextDocument* document = view_->document();
    const qreal lineHeight = document->documentLayout()->blockBoundingRect(document->firstBlock()).height();
    QSize room = TextRoom(text, view_->font(), lineHeight, document->documentMargin());
    // With no screen at all there is nothing to keep it inside.
    QSize share = room;
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        share = QSize(available.width() * 9 / 10, available.height() * 7 / 10);
    }
    // A line too wide for the screen brings a scroll bar below the text.
    if (room.width() > share.width()) room.rheight() += view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view_->setFixedSize(room.boundedTo(share));
    // The view would show a scroll bar until it first has its size; one
    // the text does not need is never shown.
    if (room.width() <= share.width()) view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (room.height() <= share.height()) view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ok_->setFocus(Qt::OtherFocusReason);
}

QString ReportBox::Text() const { return view_->toPlainText(); }

// Centred as the value dialog is, from the size the box will have: the
// toolkit's own centring counts with the frame of a window that has not been
// framed yet and lands off centre under some window managers.
void ReportBox::CentreOnOwner() {
    QWidget* owner = parentWidget();
    if (owner == nullptr || !owner->isVisible()) return;
    ensurePolished();
    adjustSize();
    QMargins frame = FrameMargins(this);
    if (frame.isNull()) frame = FrameMargins(owner->window());
    const QRect ownerFrame = owner->window()->geometry().marginsAdded(FrameMargins(owner->window()));
    PlaceWindow(this, CentredOn(ownerFrame, size(), frame), frame);
}

void ShowReportBox(QWidget* owner, const std::string& text, const std::string& title) {
    ReportBox box(owner, QString::fromStdString(title), DisplayText(text));
    box.CentreOnOwner();
    box.exec();
}

}  // namespace orvane_ui
