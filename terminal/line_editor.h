// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines typed on a terminal, edited with GNU Readline: the expressions of an
// interactive session, with their history, and the answers to questions.
// Prompts and what is typed show on standard error.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace orvane_terminal {

class LineEditor {
public:
    // `input` is a terminal; the editor does not own it.
    explicit LineEditor(std::FILE* input);

    // The line typed after the prompt, or none at the end of input (Ctrl-D
    // on an empty line). `offered` stands ready to be edited or accepted.
    std::optional<std::string> Read(const std::string& prompt, const std::string& offered = "");

    // The session's history: read from `path` (where it exists) and kept
    // there, each line as soon as it is typed. An empty path keeps none.
    void KeepHistory(std::string path);
    void Remember(const std::string& line);

private:
    std::FILE* input_;
    std::string historyPath_;
};

// Where the history is kept: $XDG_STATE_HOME/orvane/history, or
// ~/.local/state/orvane/history; "" when neither can be named.
std::string HistoryPath();

}  // namespace orvane_terminal
