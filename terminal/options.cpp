// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal/options.h"

#include <cstddef>

#include "engine/text_ops.h"
#include "engine/variables.h"

namespace orvane_terminal {

// Turns the program's arguments into the settings and expressions that main acts on, and holds the
// text printed for --help. ReadCommandLine goes through the arguments once, left to right, and
// passes each --set assignment to SetValue, which stores the value under its letter or returns an
// error text. The first error, --help or --version ends the reading, and main then evaluates
// nothing.
const std::string_view helpText =
    "Usage: orvane-eval [OPTION]... [EXPRESSION]...\n"
    "Evaluates each EXPRESSION, or else each line of standard input, as Orvane does.\n"
    "\n"
    "  --set NAME=VALUE  give the variable <NAME> (one letter) the value VALUE\n"
    "  --standard        show the standardised form before each result\n"
    "  --tokens          show the token list of each evaluation\n"
    "  --trace           show the operations of each result\n"
    "  --vocabulary      show the words Orvane knows, first\n"
    "  --help            show this help\n"
    "  --version         show the version\n"
    "\n"
    "Exit status: 0 when every evaluation gave a result, 1 when one failed,\n"
    "2 for a usage error. See orvane-eval(1).\n";

namespace {

// NAME=VALUE of --set: one letter, any case, and a value the value dialog
// would accept. Returns the usage error, or "".
std::string SetValue(std::string_view assignment, Options& options) {
    // The split is at the first "=", so any later one belongs to the value.
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) return "--set needs NAME=VALUE, such as --set x=4";
    const std::string_view name = assignment.substr(0, equals);
    // Setting bit 0x20 folds upper case to lower: 'X' (0x58) becomes 'x' (0x78). A name that is
    // empty or longer than one byte becomes '\0', which the range check below refuses.
    const char letter = name.size() == 1 ? static_cast<char>(name[0] | 0x20) : '\0';
    if (letter < 'a' || letter > 'z') {
        return "--set " + std::string(assignment) + ": NAME is one letter, a to z";
    }
    const std::string_view value = assignment.substr(equals + 1);
    if (!orvane_module::IsAcceptableValue(value)) {
        return "--set " + std::string(assignment) + ": " + std::string(refusal);
    }
    // The range check keeps the index within 0 to 25; <x> goes to 23. A later --set for the same
    // letter replaces the earlier value.
    options.setValues[static_cast<std::size_t>(letter - 'a')] = orvane_module::TrimSpaces(value);
    return "";
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    CommandLine line;
    Options& options = line.options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // After a lone "--", even "--trace" is taken as an expression.
        if (optionsEnded || !argument.starts_with("--")) {
            options.expressions.emplace_back(argument);
            continue;
        }
        std::string error;
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--set") {
            // Checked before ++i, since argv[argc] is a null pointer and no string_view may be
            // made from it.
            if (i + 1 == argc) {
                error = "--set needs NAME=VALUE, such as --set x=4";
            } else {
                error = SetValue(argv[++i], options);
            }
        } else if (argument.starts_with("--set=")) {
            // Drops the six characters of "--set=", so "--set=x=4" hands on "x=4".
            error = SetValue(argument.substr(6), options);
        } else if (argument == "--standard") {
            options.standard = true;
        } else if (argument == "--tokens") {
            options.tokens = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--vocabulary") {
            options.vocabulary = true;
        } else if (argument == "--help" || argument == "--version") {
            // Answered at once, whatever follows.
            options.help = argument == "--help";
            options.version = !options.help;
            return line;
        } else {
            error = "unknown option " + std::string(argument);
        }
        if (!error.empty()) {
            line.usageError = error;
            return line;
        }
    }
    return line;
}

}  // namespace orvane_terminal
