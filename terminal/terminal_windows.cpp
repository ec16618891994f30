// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal/terminal_windows.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <utility>

#include "engine/driver.h"
#include "engine/engine_state.h"
#include "engine/number_text.h"
#include "engine/text_ops.h"

namespace orvane_terminal {

using orvane_module::engine;

namespace {

void Put(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

// A text of the engine's as lines: each CR LF and each lone CR a line feed,
// and a line feed at the end.
void PutLines(std::FILE* stream, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            std::fputc('\n', stream);
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            std::fputc(text[i], stream);
        }
    }
    if (text.empty() || (text.back() != '\r' && text.back() != '\n')) std::fputc('\n', stream);
}

// Whatever goes to standard error comes after what standard output holds.
void PutError(std::string_view text) {
    std::fflush(stdout);
    Put(stderr, text);
}

}  // namespace

TerminalWindows::TerminalWindows(const Options& options, std::function<LineEditor*()> asker)
    : options_(options), asker_(std::move(asker)) {}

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

// Only an empty expression is answered in the expression box.
void TerminalWindows::SetText1Text(const std::string& text) { text1_ = text; }

void TerminalWindows::SelectInText2(std::int16_t start, std::int16_t length) {
    if (start >= 0 && length > 0) {
        selection_ = Place{static_cast<std::size_t>(start), static_cast<std::size_t>(length)};
    }
}

// The result label is set once with the outcome, after the standardised
// form and before any report: the order in which they are printed.
void TerminalWindows::SetLabel3Caption(const std::string& caption) {
    // The label's first line is empty and its second indented.
    const auto first =
        std::find_if(caption.begin(), caption.end(), [](char c) { return c != '\r' && c != '\n' && c != ' '; });
    if (first == caption.end()) return;
    const std::string_view shown(&*first, static_cast<std::size_t>(caption.end() - first));
    if (options_.standard && !text2_.empty()) PutLines(stdout, text2_);
    if (engine.errorText.empty()) {
        outcome_ = Outcome::Result;
        Put(stdout, shown);
        std::fputc('\n', stdout);
    } else {
        outcome_ = Outcome::Failure;
        ShowFailure(std::string(shown));
    }
}

void TerminalWindows::ShowFailure(const std::string& message) {
    std::string text = "orvane-eval: " + message + "\n";
    std::optional<Place> place = selection_;
    if (!place) place = NamedToken(message, text2_);
    if (place) text += PlaceLines(text2_, *place);
    PutError(text);
}

// Asked as the dialog asks: the prompt, the value kept in the slot offered,
// a refused entry offered again under the refusal; the end of input is the
// dialog's Exit. A value given with --set is the answer without a question,
// and where there is no terminal nobody answers.
bool TerminalWindows::WaitWhileDialogVisible() {
    const auto open = prompt_.rfind('<');
    const char letter = open != std::string::npos && open + 1 < prompt_.size() ? prompt_[open + 1] : '\0';
    const auto given = static_cast<std::size_t>((letter | 0x20) - 'a');
    if (given < options_.setValues.size() && !options_.setValues[given].empty()) {
        engine.dialogReply = options_.setValues[given];
        return true;
    }
    LineEditor* editor = asker_ ? asker_() : nullptr;
    if (editor == nullptr) return true;
    std::fflush(stdout);
    std::string entry = entry_;
    for (;;) {
        const std::optional<std::string> typed = editor->Read(prompt_ + ": ", entry);
        if (!typed) {
            Put(stderr, "\n");
            engine.dialogReply = "none";
            return true;
        }
        entry = orvane_module::TrimSpaces(*typed);
        if (!entry.empty() && orvane_module::IsNumber(entry)) {
            engine.dialogReply = entry;
            return true;
        }
        Put(stderr, std::string(refusal) + "\n");
    }
}

void TerminalWindows::ShowReportBox(const std::string& text, const std::string& /*title*/) { PutLines(stdout, text); }

}  // namespace orvane_terminal
