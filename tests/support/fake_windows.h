// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows for the engine without a display: records what the engine shows
// and answers the value dialog from a list.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_windows.h"

namespace orvane_test {

struct Question {
    std::string prompt;  // Label1 as shown
    std::string entry;   // Text1 as shown
    std::string error;   // Label2 as shown
    bool caretAtEnd = false;
};

struct ReportBox {
    std::string title;
    std::string text;
};

class FakeWindows : public orvane_module::EngineWindows {
public:
    // What the dialog hands back, one per question: the reply text itself
    // ("2", noValueReply for Exit or Escape, "" for the close control), or
    // endProgram for the main window being closed during the wait. With no
    // answer left the dialog is closed without one.
    static inline const std::string endProgram = "<end program>";
    std::deque<std::string> answers;
    // Runs inside each wait, before the answer: a main-window click then.
    std::function<void()> duringWait;

    std::string text1, text2, label3;
    std::string focus;  // "Text1" or "Text2"
    std::int16_t selectionStart = 0, selectionLength = 0;
    bool dialogVisible = false;
    std::vector<Question> questions;
    std::vector<ReportBox> boxes;

    std::string Text1Text() const override { return text1; }
    void SetText1Text(const std::string& text) override { text1 = text; }
    void SetText2Text(const std::string& text) override { text2 = text; }
    void SetLabel3Caption(const std::string& caption) override { label3 = caption; }
    void CaretToEnd() override;
    void SelectAllInput() override;
    void SelectInText2(std::int16_t start, std::int16_t length) override;

    void SetDialogPrompt(const std::string& caption) override { pending.prompt = caption; }
    void SetDialogEntry(const std::string& text) override { pending.entry = text; }
    void SetDialogError(const std::string& caption) override { pending.error = caption; }
    void ShowDialog() override;
    void DialogCaretToEnd() override;
    bool WaitWhileDialogVisible() override;

    void ShowReportBox(const std::string& text, const std::string& title) override;

private:
    Question pending;
};

}  // namespace orvane_test
