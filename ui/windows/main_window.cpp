// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/main_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringView>

#include "engine/driver.h"
#include "engine/reports.h"
#include "engine/vocabulary.h"
#include "ui/platform/faces.h"
#include "ui/platform/placement.h"
#include "ui/platform/twips.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/text_box.h"
#include "ui/windows/accessibility.h"
#include "ui/windows/key_preview.h"
#include "ui/windows/value_dialog.h"
#include "ui/windows/value_wait.h"

namespace orvane_ui {

using orvane_module::engine;
using orvane_module::EngineState;

namespace {

constexpr QStringView sampleExpression = u"int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)";

TextBox* MakeTextBox(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* box = new TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(FaceFont(Face::Mono, 9.75));
    box->setAccessibleName(accessibleName);
    return box;
}

}  // namespace

mathForm1::mathForm1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    ReportAs(this, QAccessible::Window);
    setObjectName(QStringLiteral("mathForm1"));
    setWindowTitle(QStringLiteral("Orvane"));
    BuildControls();
    create();  // the frame, where the platform knows it in advance, then counts in the placement
    PlaceWindow(this, QRect(QPoint(Twips(9045), Twips(2370)), size()), FrameMargins(this));
    KeepNormalState(this);
    orvane_module::engineWindows = this;
    mathForm1Load();
    Text1->setFocus(Qt::OtherFocusReason);
}

mathForm1::~mathForm1() {
    if (orvane_module::engineWindows == this) orvane_module::engineWindows = nullptr;
}

void mathForm1::BuildControls() {
    setFixedSize(Twips(8880), Twips(5715));
    const QFont bold = FaceFont(Face::Sans, 9, FontStyle::Bold);
    const QFont italic = FaceFont(Face::Sans, 9, FontStyle::Italic);
    const QFont bigBold = FaceFont(Face::Sans, 9.75, FontStyle::Bold);
    const QColor grey(224, 224, 224);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Expression"), bold);
    PlaceControl(Label1, 900, 300, 1065, 220);

    Text1 = MakeTextBox(this, "Text1", QStringLiteral("Expression"));
    PlaceControl(Text1, 900, 700, 5000, 1100);

    Label4 = MakeLabel(this, "Label4", QStringLiteral("standardised  form"), bold);
    PlaceControl(Label4, 900, 2200, 2500, 220);

    Text2 = MakeTextBox(this, "Text2", QStringLiteral("standardised  form"));
    PlaceControl(Text2, 900, 2600, 5000, 1100);
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FixBackground(Text2, QPalette::Base, grey);

    Label2 = MakeLabel(this, "Label2", QStringLiteral("Result"), bold);
    PlaceControl(Label2, 900, 4200, 700, 220);

    Label3 = MakeLabel(this, "Label3", QString(), FaceFont(Face::WideSans, 9.75));
    PlaceControl(Label3, 900, 4600, 3800, 700);
    Label3->setWordWrap(true);
    Label3->setAutoFillBackground(true);
    FixBackground(Label3, QPalette::Window, QColor(255, 192, 192));

    // The buttons as laid out, each with its handler.
    using ButtonField = QPushButton* mathForm1::*;
    using ClickHandler = void (mathForm1::*)();
    struct ButtonRow {
        ButtonField control;
        const char* name;
        const char* caption;
        const QFont& font;
        QColor background;
        int left, top, width, height;
        ClickHandler click;
    };
    const QColor yellow(255, 255, 192);
    const ButtonRow buttons[] = {
        {&mathForm1::Command1, "Command1", "Evaluate", bigBold, yellow, 7200, 700, 1300, 600,
         &mathForm1::Command1Click},
        {&mathForm1::Command2, "Command2", "Clear", bigBold, grey, 7200, 1440, 1300, 495, &mathForm1::Command2Click},
        {&mathForm1::Command4, "Command4", "Vocabulary", italic, grey, 7200, 2200, 1300, 495,
         &mathForm1::Command4Click},
        {&mathForm1::Command5, "Command5", "Tokens", italic, grey, 7200, 2800, 1300, 495, &mathForm1::Command5Click},
        {&mathForm1::Command6, "Command6", "Trace", italic, grey, 7200, 3400, 1300, 495, &mathForm1::Command6Click},
        {&mathForm1::Command7, "Command7", "Example", italic, grey, 7200, 4000, 1300, 495, &mathForm1::Command7Click},
        {&mathForm1::Command3, "Command3", "Exit", bigBold, grey, 7200, 4800, 1300, 495, &mathForm1::Command3Click},
        {&mathForm1::Command8, "Command8", "Copy", italic, grey, 5000, 4800, 880, 495, &mathForm1::Command8Click},
    };
    for (const ButtonRow& row : buttons) {
        QPushButton* button = MakeButton(this, row.name, QString::fromLatin1(row.caption), row.font, row.background);
        PlaceControl(button, row.left, row.top, row.width, row.height);
        connect(button, &QPushButton::clicked, this, row.click);
        this->*row.control = button;
    }

    QWidget* const tabOrder[] = {Text1,    Command1, Command2, Command4, Command5,
                                 Command6, Command7, Command3, Text2,    Command8};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    voice_ = new OutcomeVoice(Label3, Text1, Text2);
    // Every button but Exit, which must stay usable while a value is awaited;
    // the expression box holds the focus meanwhile. X11 tells a window that
    // it was minimised and restored, Wayland does not.
    wait_ = new ValueWait(this, {Command1, Command2, Command4, Command5, Command6, Command7, Command8}, Text1,
                          !QGuiApplication::platformName().startsWith(QLatin1String("wayland")));

    connect(new KeyPreview(this), &KeyPreview::KeyPressed, this, &mathForm1::mathForm1KeyPress);
    // A click released on a disabled button (eventFilter).
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) control->installEventFilter(this);
}

void mathForm1::mathForm1Load() {
    if (!engine.engineReady) orvane_module::InitVocabulary();
    SetText1Text(" ");
}

void mathForm1::ShowExample() {
    Text1->setPlainText(sampleExpression.toString());
    CaretToEnd();
}

void mathForm1::Command1Click() { Evaluate(); }

void mathForm1::Command2Click() {
    SetText1Text("");
    SetText2Text("");
    SetLabel3Caption("");
    engine.resultText.clear();
    CaretToEnd();
}

// Exit: the value dialog is closed first, then this window (closeEvent),
// which ends the program.
void mathForm1::Command3Click() { close(); }

void mathForm1::Command4Click() {
    orvane_module::ShowVocabulary();
    CaretToEnd();
}

void mathForm1::Command5Click() { EvaluateWith(&EngineState::showTokens); }

void mathForm1::Command6Click() { EvaluateWith(&EngineState::traceOn); }

void mathForm1::Command7Click() { ShowExample(); }

void mathForm1::Command8Click() { QGuiApplication::clipboard()->setText(QString::fromStdString(engine.resultText)); }

// The request flag is set for this one evaluation only.
void mathForm1::EvaluateWith(RequestFlag request) {
    engine.*request = true;
    Evaluate();
    engine.*request = false;
}

void mathForm1::Evaluate() {
    // A click that came before the buttons were disabled for the wait: the
    // engine refuses a second evaluation, and the keyboard stays the dialog's.
    if (wait_->Waiting()) {
        wait_->HandBack();
        return;
    }
    orvane_module::EvaluateExpression();
    voice_->Speak();
}

void mathForm1::mathForm1KeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) Command3Click();
}

// The same close whether it comes from Exit, Escape or the title bar. A
// waiting evaluation sees ended_ when its wait returns and touches nothing.
void mathForm1::closeEvent(QCloseEvent* event) {
    if (dialog_ != nullptr) dialog_->close();
    ended_ = true;
    event->accept();
}

// For the wait for a value, once the controls are built.
void mathForm1::changeEvent(QEvent* event) {
    if (wait_ != nullptr) wait_->OwnerChanged(event);
    QWidget::changeEvent(event);
}

void mathForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (wait_ != nullptr) wait_->Released(this);
    QWidget::mouseReleaseEvent(event);
}

bool mathForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && wait_ != nullptr && watched->isWidgetType()) {
        wait_->Released(static_cast<QWidget*>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvane_ui
