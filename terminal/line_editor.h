// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines typed on a terminal, edited with GNU Readline: the expressions of an
// interactive session, with their history, and the answers to questions.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace orvane_terminal {

class LineEditor {
public:
    // Lines are read from `input`, a terminal; the prompt, the echo of what
    // is typed and what Say says go to `output`. The editor owns neither.
    LineEditor(std::FILE* input, std::FILE* output);

    enum class Ending : std::uint8_t { Line, End, Interrupt };
    struct Typed {
        Ending ending = Ending::End;
        std::string line;
    };

    // The line typed after the prompt. Ctrl-D on an empty line is the End,
    // Ctrl-C the Interrupt, and the terminal's line is ended after either.
    // `offered` stands ready to be edited or accepted; where it is
    // `selected`, the first character typed replaces it.
    Typed Read(const std::string& prompt, const std::string& offered = "", bool selected = false);

    // A text in the conversation, on the terminal.
    void Say(std::string_view text);

    // The session's history: read from `file` (where it exists) and kept
    // there, each line as soon as it is typed, in the folders below `base`
    // made where they are missing. `base` itself must exist. A history
    // that cannot be read or written is said once, and is kept no more.
    void KeepHistory(const std::string& base, const std::string& file);
    void Remember(const std::string& line);

private:
    void LoseHistory(const std::string& why);

    std::FILE* input_;
    std::FILE* output_;
    std::string historyFile_;
};

// Where the history is kept: the base folder, which must exist, and the
// file below it. $XDG_STATE_HOME/orvane/history where XDG_STATE_HOME is an
// absolute path, else ~/.local/state/orvane/history; none without a home.
struct HistoryPlace {
    std::string base;
    std::string file;
};
std::optional<HistoryPlace> HistoryPlaceOf(const char* stateHome, const char* home);

}  // namespace orvane_terminal
