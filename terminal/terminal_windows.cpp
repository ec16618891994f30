// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal/terminal_windows.h"

#include <unistd.h>

#include <cstddef>
#include <utility>

#include "engine/driver.h"
#include "engine/engine_state.h"
#include "engine/text_ops.h"
#include "engine/variables.h"
#include "terminal/input_lines.h"

namespace orvane_terminal {

using orvane_module::engine;

TerminalWindows::TerminalWindows(const Options& options, Output& output, std::function<LineEditor*()> asker)
    : options_(options), output_(output), asker_(std::move(asker)), toTerminal_(::isatty(STDOUT_FILENO) == 1) {}

Outcome TerminalWindows::Evaluate(std::string_view expression) {
    text1_.assign(expression);
    selection_.reset();
    outcome_ = Outcome::Empty;
    engine.showTokens = options_.tokens;
    engine.traceOn = options_.trace;
    orvane_module::EvaluateExpression();
    engine.showTokens = false;
    engine.traceOn = false;
    return outcome_;
}

// The line is not held: the engine is handed, in its place, a text longer
// than it takes, and answers as for any expression too long.
Outcome TerminalWindows::EvaluateTooLong() { return Evaluate(std::string(InputLines::lineLimit, '1')); }

// Only an empty expression is answered in the expression box.
void TerminalWindows::SetText1Text(const std::string& text) { text1_ = text; }

void TerminalWindows::SelectInText2(std::int16_t start, std::int16_t length) {
    if (start >= 0 && length > 0) {
        selection_ = Place{static_cast<std::size_t>(start), static_cast<std::size_t>(length)};
    }
}

// The result label is emptied first, then set once with the outcome, after
// the standardised form and before any report: the order in which they are
// printed. A result is there when the engine has its text.
void TerminalWindows::SetLabel3Caption(const std::string& caption) {
    if (caption.empty()) return;
    if (options_.standard && !text2_.empty()) PutLines(text2_);
    if (!engine.resultText.empty()) {
        outcome_ = Outcome::Result;
        output_.Put(engine.resultText);
        output_.Put('\n');
    } else {
        outcome_ = Outcome::Failure;
        ShowFailure();
    }
}

void TerminalWindows::ShowFailure() {
    std::string text = "orvane-eval: " + engine.errorText + "\n";
    std::optional<Place> place = selection_;
    if (!place) place = TokenPlace(engine.errorToken);
    if (place) text += PlaceLines(text2_, *place);
    PutError(text);
}

// Asked as the dialog asks: the prompt, the value kept in the slot offered,
// a refused entry offered again, selected, under the refusal; the end of
// input and Ctrl-C are the dialog's Exit and Escape. A value given with
// --set is the answer without a question, and where there is no terminal
// nobody answers.
bool TerminalWindows::WaitWhileDialogVisible() {
    const int letter =
        orvane_module::FindSlot(engine.letterNames, orvane_module::letterLast, engine.varNames[engine.askedVariable]);
    if (letter >= 0 && !options_.setValues[static_cast<std::size_t>(letter)].empty()) {
        engine.dialogReply = options_.setValues[static_cast<std::size_t>(letter)];
        return true;
    }
    LineEditor* editor = asker_ ? asker_() : nullptr;
    if (editor == nullptr) return true;
    output_.Flush();
    std::string entry = entry_;
    bool refused = false;
    for (;;) {
        const LineEditor::Typed typed = editor->Read(prompt_ + ": ", entry, refused);
        if (typed.ending != LineEditor::Ending::Line) {
            engine.dialogReply = orvane_module::noValueReply;
            return true;
        }
        entry = orvane_module::TrimSpaces(typed.line);
        if (orvane_module::IsAcceptableValue(entry)) {
            engine.dialogReply = entry;
            return true;
        }
        refused = true;
        editor->Say(std::string(refusal) + "\n");
    }
}

void TerminalWindows::ShowReportBox(const std::string& text, const std::string& /*title*/) { PutLines(text); }

// A text of the engine's as lines: each CR LF and each lone CR a line feed,
// and a line feed at the end.
void TerminalWindows::PutLines(std::string_view text) {
    if (text.empty()) output_.Put('\n');
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (toTerminal_) {
            output_.Put(Harmless(line));
        } else {
            output_.Put(line);
        }
        output_.Put('\n');
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
}

}  // namespace orvane_terminal
