// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/value_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <string>

#include "engine/engine_state.h"
#include "engine/engine_windows.h"
#include "engine/text_ops.h"
#include "engine/variables.h"
#include "ui/platform/faces.h"
#include "ui/platform/placement.h"
#include "ui/platform/twips.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/line_box.h"
#include "ui/widgets/line_breaks.h"
#include "ui/windows/accessibility.h"
#include "ui/windows/key_preview.h"

namespace orvane_ui {

using orvane_module::engine;

namespace {

const QColor errorRed(255, 0, 0);

// The value box is one line: a text that reaches it with line breaks, as a
// line copied from a terminal or an editor does, has each taken as a space,
// so that OK trims it as it trims any other space.
class OneLine : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const QString line = OnOneLine(input);
        if (line != input) {
            pos = static_cast<int>(OnOneLine(input.left(pos)).size());
            input = line;
        }
        return Acceptable;
    }
};

}  // namespace

mathForm2::mathForm2()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    ReportAs(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("mathForm2"));
    setWindowTitle(QStringLiteral("supply variable"));
    setFixedSize(Twips(7905), Twips(2580));
    KeepNormalState(this);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("enter value"), FaceFont(Face::Sans, 9.75));
    PlaceControl(Label1, 900, 300, 4500, 220);

    Text1 = new LineBox(QStringLiteral("-123.45"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceControl(Text1, 900, 700, 3000, 400);
    Text1->setFont(FaceFont(Face::WideSans, 11.25));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(1000);
    Text1->setValidator(new OneLine(Text1));

    // Marked before its caption first makes it known to assistive technology.
    Label2 = MakeLabel(this, "Label2", QString(), FaceFont(Face::Sans, 9, FontStyle::Bold));
    MarkAsNotification(Label2);
    Label2->setText(QStringLiteral("error message"));
    PlaceControl(Label2, 900, 1800, 4500, 400);
    Label2->setWordWrap(true);
    SetTextColourOnWindow(Label2, errorRed);
    // The prompt names the value box, and is not read again as loose text.
    Label1->setBuddy(Text1);

    const QFont bold = FaceFont(Face::Sans, 9.75, FontStyle::Bold);
    const QColor grey(224, 224, 224);
    Command1 = MakeButton(this, "Command1", QStringLiteral("OK"), bold, grey);
    PlaceControl(Command1, 6000, 700, 1300, 495);
    Command2 = MakeButton(this, "Command2", QStringLiteral("Exit"), bold, grey);
    PlaceControl(Command2, 6000, 1700, 1300, 495);
    connect(Command1, &QPushButton::clicked, this, &mathForm2::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &mathForm2::Command2Click);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);

    // Enter in the value box (eventFilter), after the key preview has seen it.
    Text1->installEventFilter(this);
    connect(new KeyPreview(this), &KeyPreview::KeyPressed, this, &mathForm2::mathForm2KeyPress);
    create();
}

void mathForm2::CaretToEnd() {
    activateWindow();
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->deselect();
    Text1->setCursorPosition(static_cast<int>(Text1->text().size()));
}

// The error label is shown only while it has a message, and a screen reader
// speaks it each time it is shown: after every refused entry, also where the
// focus stays in the value box.
void mathForm2::SetErrorCaption(const QString& caption) {
    Label2->setText(caption);
    Label2->setVisible(!caption.isEmpty());
}

void mathForm2::mathForm2Activate() {
    Text1->setFocus(Qt::ActiveWindowFocusReason);
    SetErrorCaption(QString());
    emit Activated();
}

void mathForm2::mathForm2KeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) Answer(orvane_module::noValueReply);
}

void mathForm2::Text1KeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) Command1Click();
}

// OK: the trimmed entry is shown, then accepted only when it is a number.
void mathForm2::Command1Click() {
    const std::string entry = orvane_module::TrimSpaces(Text1->text().toStdString());
    Text1->setText(QString::fromStdString(entry));
    SetErrorCaption(QString());
    if (!orvane_module::IsAcceptableValue(entry)) {
        SetErrorCaption(QStringLiteral("Please enter a numeric value"));
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    Answer(entry);
}

void mathForm2::Command2Click() { Answer(orvane_module::noValueReply); }

void mathForm2::Answer(std::string_view reply) {
    engine.dialogReply = reply;
    hide();
}

// The dialog's becoming the active window is its Activate event: the value
// box takes the focus and the refusal goes. A new palette, as when the user
// changes the desktop's theme, may need another shade of the error red to
// keep it readable.
void mathForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) mathForm2Activate();
    if (event->type() == QEvent::PaletteChange) SetTextColourOnWindow(Label2, errorRed);
    QWidget::changeEvent(event);
}

void mathForm2::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit Hidden();
}

bool mathForm2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == Text1) Text1KeyPress(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvane_ui

#include "value_dialog.moc"
