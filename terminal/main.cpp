// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orvane-eval: Orvane's engine in a terminal. Evaluates each expression of
// the command line, or each line of standard input, or, where standard input
// is a terminal and no expression is given, the lines of a small
// interactive session.
#include <stdio_ext.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine_state.h"
#include "engine/engine_windows.h"
#include "engine/reports.h"
#include "terminal/line_editor.h"
#include "terminal/options.h"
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
// a result.
bool EvaluateLines(TerminalWindows& w) {
    bool allResults = true;
    char* buffer = nullptr;
    std::size_t size = 0;
    ssize_t length = 0;
    while ((length = ::getline(&buffer, &size, stdin)) >= 0) {
        std::string_view line(buffer, static_cast<std::size_t>(length));
        if (line.ends_with('\n')) line.remove_suffix(1);
        if (IsBlank(line)) continue;
        if (w.Evaluate(line) == Outcome::Failure) allResults = false;
    }
    std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): getline's buffer is malloc'd
    return allResults;
}

bool Session(TerminalWindows& w, LineEditor& editor) {
    bool allResults = true;
    editor.KeepHistory(orvane_terminal::HistoryPath());
    for (;;) {
        std::fflush(stdout);
        const std::optional<std::string> line = editor.Read("> ");
        if (!line) break;
        if (IsBlank(*line)) continue;
        editor.Remember(*line);
        if (w.Evaluate(*line) == Outcome::Failure) allResults = false;
    }
    std::fputc('\n', stderr);  // the shell's prompt on a line of its own
    return allResults;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "orvane-eval: %s\nTry 'orvane-eval --help' for more information.\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    const orvane_terminal::CommandLine line = orvane_terminal::ReadCommandLine(argc, argv);
    if (!line.usageError.empty()) return UsageError(line.usageError);
    const orvane_terminal::Options& options = line.options;
    if (options.help) {
        std::fwrite(orvane_terminal::helpText.data(), 1, orvane_terminal::helpText.size(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("orvane-eval " ORVANE_VERSION);
        return 0;
    }

    const bool inputIsTerminal = ::isatty(STDIN_FILENO) == 1;
    // The terminal that questions are asked on: standard input where it is
    // one, else the process's terminal, where it has one.
    std::unique_ptr<LineEditor> editor;
    std::FILE* terminal = nullptr;
    bool terminalSought = false;
    auto asker = [&]() -> LineEditor* {
        if (!terminalSought) {
            terminalSought = true;
            terminal = inputIsTerminal ? stdin : std::fopen("/dev/tty", "re");
            // Line editing follows the terminal's character set; numbers
            // never follow the locale.
            if (terminal != nullptr) {
                std::setlocale(LC_CTYPE, "");
                editor = std::make_unique<LineEditor>(terminal);
            }
        }
        return editor.get();
    };

    // One thread: the streams need no locks.
    __fsetlocking(stdin, FSETLOCKING_BYCALLER);
    __fsetlocking(stdout, FSETLOCKING_BYCALLER);
    orvane_module::InitVocabulary();
    TerminalWindows w(options, asker);
    orvane_module::windows = &w;
    if (options.vocabulary) orvane_module::ShowVocabulary();

    bool allResults = true;
    if (!options.expressions.empty()) {
        for (const std::string& expression : options.expressions) {
            const Outcome outcome = w.Evaluate(expression);
            if (outcome == Outcome::Empty) {
                std::fflush(stdout);
                std::fputs("orvane-eval: Enter a math expression\n", stderr);
            }
            if (outcome != Outcome::Result) allResults = false;
        }
    } else if (inputIsTerminal) {
        allResults = Session(w, *asker());
    } else {
        allResults = EvaluateLines(w);
    }
    orvane_module::windows = nullptr;

    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs("orvane-eval: cannot write the results\n", stderr);
        return 1;
    }
    return allResults ? 0 : 1;
}
