// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's windows in a terminal. What the result label shows goes to
// standard output as one line, a message to standard error with the place it
// names; the standardised-form box and the reports go to standard output
// when asked for; the value dialog's questions are asked on the terminal.
// The facts come from the engine's state, the texts shown from its windows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine_windows.h"
#include "terminal/line_editor.h"
#include "terminal/options.h"
#include "terminal/output.h"
#include "terminal/places.h"

namespace orvane_terminal {

enum class Outcome : std::uint8_t { Result, Failure, Empty };

class TerminalWindows : public orvane_module::EngineWindows {
public:
    // `asker` gives the editor of the terminal that questions are asked on,
    // or nullptr where there is none; it is called at the first question.
    TerminalWindows(const Options& options, Output& output, std::function<LineEditor*()> asker);

    // One evaluation of the text, with the reports the options ask for.
    Outcome Evaluate(std::string_view expression);
    // One evaluation of a line too long to be held.
    Outcome EvaluateTooLong();

    // The expression box Text1 and the result label Label3 of mathForm1.
    std::string Text1Text() const override { return text1_; }
    void SetText1Text(const std::string& text) override;
    void SetText2Text(const std::string& text) override { text2_ = text; }
    void SetLabel3Caption(const std::string& caption) override;
    void CaretToEnd() override {}
    void SelectAllInput() override {}
    void SelectInText2(std::int16_t start, std::int16_t length) override;

    // The value dialog mathForm2: the question is asked in the wait.
    void SetDialogPrompt(const std::string& caption) override { prompt_ = caption; }
    void SetDialogEntry(const std::string& text) override { entry_ = text; }
    void SetDialogError(const std::string& /*caption*/) override {}
    void ShowDialog() override {}
    void DialogCaretToEnd() override {}
    bool WaitWhileDialogVisible() override;

    void ShowReportBox(const std::string& text, const std::string& title) override;

private:
    void PutLines(std::string_view text);
    void ShowFailure();

    const Options& options_;
    Output& output_;
    std::function<LineEditor*()> asker_;
    // Text from the input reaches a terminal only made harmless.
    bool toTerminal_;
    std::string text1_;
    std::string text2_;
    std::optional<Place> selection_;
    std::string prompt_;
    std::string entry_;
    Outcome outcome_ = Outcome::Empty;
};

}  // namespace orvane_terminal
