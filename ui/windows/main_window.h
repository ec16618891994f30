// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// mathForm1, the main window: the expression box, the standardised-form box,
// the result label and the eight buttons. It starts the program, turns button
// presses into engine calls, and is the engine's way to the windows: it shows
// the engine's outcome and asks the value dialog its questions.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine_state.h"
#include "engine/engine_windows.h"

class QLabel;
class QPushButton;

namespace orvane_ui {

class OutcomeVoice;
class TextBox;
class ValueWait;
class mathForm2;

class mathForm1 : public QWidget, public orvane_module::EngineWindows {
    Q_OBJECT
public:
    mathForm1();
    ~mathForm1() override;

    QLabel* Label1 = nullptr;
    TextBox* Text1 = nullptr;  // the expression box
    QLabel* Label4 = nullptr;
    TextBox* Text2 = nullptr;  // the standardised-form box
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;         // the result label
    QPushButton* Command1 = nullptr;  // Evaluate
    QPushButton* Command2 = nullptr;  // Clear
    QPushButton* Command4 = nullptr;  // Vocabulary
    QPushButton* Command5 = nullptr;  // Tokens
    QPushButton* Command6 = nullptr;  // Trace
    QPushButton* Command7 = nullptr;  // Example
    QPushButton* Command3 = nullptr;  // Exit
    QPushButton* Command8 = nullptr;  // Copy

    // The value dialog; null until its first question.
    mathForm2* ValueDialog() const { return dialog_.get(); }
    // True once the window has been closed: the program is over.
    bool Ended() const { return ended_; }

    void ShowExample();

    // The engine's side.
    std::string Text1Text() const override;
    void SetText1Text(const std::string& text) override;
    void SetText2Text(const std::string& text) override;
    void SetLabel3Caption(const std::string& caption) override;
    void CaretToEnd() override;
    void SelectAllInput() override;
    void SelectInText2(std::int16_t start, std::int16_t length) override;
    void SetDialogPrompt(const std::string& caption) override;
    void SetDialogEntry(const std::string& text) override;
    void SetDialogError(const std::string& caption) override;
    void ShowDialog() override;
    void DialogCaretToEnd() override;
    bool WaitWhileDialogVisible() override;
    void ShowReportBox(const std::string& text, const std::string& title) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void mathForm1Load();
    void mathForm1KeyPress(QKeyEvent* event);
    void Command1Click();
    void Command2Click();
    void Command3Click();
    void Command4Click();
    void Command5Click();
    void Command6Click();
    void Command7Click();
    void Command8Click();
    using RequestFlag = bool orvane_module::EngineState::*;
    void EvaluateWith(RequestFlag request);
    void Evaluate();
    mathForm2& Dialog();

    // A window of its own, so that Tab never wanders between the two.
    std::unique_ptr<mathForm2> dialog_;
    bool ended_ = false;
    OutcomeVoice* voice_ = nullptr;
    ValueWait* wait_ = nullptr;
};

}  // namespace orvane_ui
