// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orvane-eval: Orvane's engine in a terminal. Evaluates each expression of
// the command line, or each line of standard input, or, where standard input
// is a terminal and no expression is given, the lines of a small
// interactive session.
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine_state.h"
#include "engine/engine_windows.h"
#include "engine/messages.h"
#include "engine/reports.h"
#include "engine/vocabulary.h"
#include "terminal/input_lines.h"
#include "terminal/line_editor.h"
#include "terminal/options.h"
#include "terminal/output.h"
#include "terminal/terminal_windows.h"

namespace {

using orvane_terminal::LineEditor;
using orvane_terminal::Outcome;
using orvane_terminal::TerminalWindows;

// A line of nothing but spaces and tabs is skipped (a CR too, from a file
// with CR LF line ends).
bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// Each line of standard input; true when every one that is not blank gave
// a result. What is written is handed on before each wait for more.
bool EvaluateLines(TerminalWindows& w, orvane_terminal::Output& output) {
    using Next = orvane_terminal::InputLines::Next;
    orvane_terminal::InputLines input(STDIN_FILENO, [&output] { output.Flush(); });
    bool allResults = true;
    for (;;) {
        const Next next = input.Read();
        if (next == Next::End) break;
        if (next == Next::ReadError) {
            output.Flush();
            orvane_terminal::Fail("read error", input.error());
        }
        if (next == Next::Line && IsBlank(input.line())) continue;
        const Outcome outcome = next == Next::TooLong ? w.EvaluateTooLong() : w.Evaluate(input.line());
        if (outcome == Outcome::Failure) allResults = false;
    }
    return allResults;
}

bool Session(TerminalWindows& w, LineEditor& editor, orvane_terminal::Output& output) {
    bool allResults = true;
    if (const auto place = orvane_terminal::HistoryPlaceOf(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))) {
        editor.KeepHistory(place->base, place->file);
    }
    for (;;) {
        output.Flush();
        const LineEditor::Typed typed = editor.Read("> ");
        if (typed.ending == LineEditor::Ending::End) break;
        if (typed.ending == LineEditor::Ending::Interrupt || IsBlank(typed.line)) continue;
        editor.Remember(typed.line);
        if (w.Evaluate(typed.line) == Outcome::Failure) allResults = false;
    }
    return allResults;
}

int UsageError(const std::string& message) {
    orvane_terminal::PutError("orvane-eval: " + message + "\nTry 'orvane-eval --help' for more information.\n");
    return 2;
}

// The terminal that questions are asked on: read from standard input where
// it is one, else from the process's terminal; the question and its echo
// go to standard error where it is a terminal, else to the process's.
class Asker {
public:
    LineEditor* operator()() {
        if (sought_) return editor_.get();
        sought_ = true;
        const bool inputIsTerminal = ::isatty(STDIN_FILENO) == 1;
        const bool errorIsTerminal = ::isatty(STDERR_FILENO) == 1;
        if (!inputIsTerminal || !errorIsTerminal) own_ = std::fopen("/dev/tty", "r+e");
        std::FILE* input = inputIsTerminal ? stdin : own_;
        std::FILE* output = errorIsTerminal || own_ == nullptr ? stderr : own_;
        if (input == nullptr) return nullptr;
        // Line editing follows the terminal's character set; numbers
        // never follow the locale.
        std::setlocale(LC_CTYPE, "");
        editor_ = std::make_unique<LineEditor>(input, output);
        return editor_.get();
    }

private:
    bool sought_ = false;
    std::FILE* own_ = nullptr;  // kept open to the end
    std::unique_ptr<LineEditor> editor_;
};

}  // namespace

int main(int argc, char* argv[]) {
    orvane_terminal::StandInForClosedStreams();
    const orvane_terminal::CommandLine line = orvane_terminal::ReadCommandLine(argc, argv);
    if (!line.usageError.empty()) return UsageError(line.usageError);
    const orvane_terminal::Options& options = line.options;
    orvane_terminal::Output& output = orvane_terminal::StandardOutput();
    if (options.help || options.version) {
        output.Put(options.help ? orvane_terminal::helpText : "orvane-eval " ORVANE_VERSION "\n");
        output.Flush();
        return 0;
    }

    Asker asker;
    orvane_module::InitVocabulary();
    TerminalWindows w(options, output, [&asker] { return asker(); });
    orvane_module::engineWindows = &w;
    if (options.vocabulary) orvane_module::ShowVocabulary();

    bool allResults = true;
    if (!options.expressions.empty()) {
        for (const std::string& expression : options.expressions) {
            const Outcome outcome = w.Evaluate(expression);
            if (outcome == Outcome::Empty) {
                orvane_terminal::PutError("orvane-eval: " + std::string(orvane_module::messages::askForExpression) +
                                          "\n");
            }
            if (outcome != Outcome::Result) allResults = false;
        }
    } else if (::isatty(STDIN_FILENO) == 1) {
        LineEditor* editor = asker();
        allResults = editor != nullptr ? Session(w, *editor, output) : EvaluateLines(w, output);
    } else {
        allResults = EvaluateLines(w, output);
    }
    orvane_module::engineWindows = nullptr;
    output.Flush();
    return allResults ? 0 : 1;
}
