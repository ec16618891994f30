// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/fake_windows.h"

#include "engine/engine_state.h"

namespace orvane_test {

using orvane_module::engine;

void FakeWindows::CaretToEnd() {
    focus = "Text1";
    selectionStart = static_cast<std::int16_t>(text1.size());
    selectionLength = 0;
}

void FakeWindows::SelectAllInput() {
    focus = "Text1";
    selectionStart = 0;
    selectionLength = static_cast<std::int16_t>(text1.size());
}

void FakeWindows::SelectInText2(std::int16_t start, std::int16_t length) {
    focus = "Text2";
    selectionStart = start;
    selectionLength = length;
}

void FakeWindows::ShowDialog() {
    dialogVisible = true;
    questions.push_back(pending);
}

void FakeWindows::DialogCaretToEnd() {
    if (dialogVisible) questions.back().caretAtEnd = true;
}

bool FakeWindows::WaitWhileDialogVisible() {
    if (duringWait) duringWait();
    dialogVisible = false;
    // The dialog keeps what the user left in it: the entry, and the message
    // of an entry it refused before the one it took.
    pending.entry = answers.empty() ? "" : answers.front();
    pending.error = "Please enter a numeric value";
    if (answers.empty()) return true;  // closed without an answer
    const std::string answer = answers.front();
    answers.pop_front();
    if (answer == endProgram) return false;
    engine.dialogReply = answer;
    return true;
}

void FakeWindows::ShowReportBox(const std::string& text, const std::string& title) { boxes.push_back({title, text}); }

}  // namespace orvane_test
