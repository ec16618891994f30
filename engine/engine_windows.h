// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the engine needs of the windows, and nothing more.
//
// The main window (mathForm1) implements this interface, the value dialog's
// part on behalf of mathForm2; tests implement it with a fake that records
// what was shown. The engine never sees a widget.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane_module {

// The value dialog's answer for a variable left without a value: what its
// Exit and Escape hand back in engine.dialogReply. A dialog that vanished
// without an answer leaves dialogReply "". AskVariableValues takes neither
// as a value, as IsNumber refuses both.
inline constexpr std::string_view noValueReply = "none";

class EngineWindows {
public:
    EngineWindows() = default;
    // One pair of windows: nothing copies them.
    EngineWindows(const EngineWindows&) = delete;
    EngineWindows& operator=(const EngineWindows&) = delete;
    virtual ~EngineWindows() = default;

    // mathForm1: the expression box Text1, the standardised-form box Text2
    // and the result label Label3.
    virtual std::string Text1Text() const = 0;  // as typed, line breaks as LF
    virtual void SetText1Text(const std::string& text) = 0;
    virtual void SetText2Text(const std::string& text) = 0;
    virtual void SetLabel3Caption(const std::string& caption) = 0;
    virtual void CaretToEnd() = 0;
    virtual void SelectAllInput() = 0;
    // Focus to Text2 and select `length` characters from 0-based `start`:
    // how an invalid character is pointed out.
    virtual void SelectInText2(std::int16_t start, std::int16_t length) = 0;

    // The result or message on the second line of Label3, indented.
    void ShowResult(const std::string& message);

    // mathForm2, one question: set its three texts, show it without
    // modality, put the caret at the end of its entry, then wait.
    virtual void SetDialogPrompt(const std::string& caption) = 0;  // Label1
    virtual void SetDialogEntry(const std::string& text) = 0;      // Text1
    virtual void SetDialogError(const std::string& caption) = 0;   // Label2
    virtual void ShowDialog() = 0;
    virtual void DialogCaretToEnd() = 0;
    // Blocks, without spinning, until the dialog is hidden; its answer is then
    // in engine.dialogReply: the entry it accepted, noValueReply, or "".
    // Returns false when the program was ended during
    // the wait: the caller must then return without touching any window.
    virtual bool WaitWhileDialogVisible() = 0;

    // A modal report box with one OK button; returns when it is closed.
    virtual void ShowReportBox(const std::string& text, const std::string& title) = 0;
};

// The windows the engine talks to; set once by the main window (or a test).
extern EngineWindows* engineWindows;

}  // namespace orvane_module
