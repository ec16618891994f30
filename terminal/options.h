// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of orvane-eval.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvane_terminal {

struct Options {
    // The value given with --set to each variable <a> to <z>, trimmed as the
    // value dialog trims an entry; "" where none was given.
    std::array<std::string, 26> setValues{};
    bool standard = false;
    bool tokens = false;
    bool trace = false;
    bool vocabulary = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> expressions;
};

struct CommandLine {
    Options options;
    std::string usageError;  // "" when the command line is sound
};

// Options are the arguments that begin with "--", anywhere up to a lone
// "--"; every other argument, "-2 * 3" too, is an expression.
CommandLine ReadCommandLine(int argc, char** argv);

// The value dialog's words for a value it refuses.
inline constexpr std::string_view refusal = "Please enter a numeric value";

// What --help prints.
extern const std::string_view helpText;

}  // namespace orvane_terminal
