// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal/line_editor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

// Readline's headers use FILE without including stdio.h.
#include <readline/history.h>
#include <readline/readline.h>

namespace orvane_terminal {

namespace {

// A session's history holds this many lines at most, in memory and on disk.
constexpr int historyLines = 1000;

// The text offered for the next line; Readline's start-up hook takes no
// argument.
const std::string* offeredText = nullptr;

int InsertOffered() {
    if (offeredText != nullptr && !offeredText->empty()) rl_insert_text(offeredText->c_str());
    return 0;
}

// Makes the folders of `path` that are missing, readable by their owner
// alone, as the state of a program should be.
void MakeFolders(const std::string& path) {
    for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
}

}  // namespace

LineEditor::LineEditor(std::FILE* input) : input_(input) {
    rl_readline_name = "orvane-eval";
    // Names of files are no words of an expression.
    rl_inhibit_completion = 1;
    using_history();
    stifle_history(historyLines);
}

std::optional<std::string> LineEditor::Read(const std::string& prompt, const std::string& offered) {
    rl_instream = input_;
    rl_outstream = stderr;
    offeredText = &offered;
    rl_startup_hook = InsertOffered;
    char* typed = readline(prompt.c_str());
    rl_startup_hook = nullptr;
    offeredText = nullptr;
    if (typed == nullptr) return std::nullopt;
    std::string line(typed);
    std::free(typed);  // NOLINT(cppcoreguidelines-no-malloc): Readline's line is malloc'd
    return line;
}

void LineEditor::KeepHistory(std::string path) {
    historyPath_ = std::move(path);
    if (historyPath_.empty()) return;
    MakeFolders(historyPath_);
    read_history(historyPath_.c_str());
    // Lines are appended to the file one by one, which needs it to exist.
    const int file = ::open(historyPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file >= 0) ::close(file);
    history_truncate_file(historyPath_.c_str(), historyLines);
}

void LineEditor::Remember(const std::string& line) {
    add_history(line.c_str());
    if (!historyPath_.empty()) append_history(1, historyPath_.c_str());
}

std::string HistoryPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative path is to be ignored, as the XDG base directories say.
    if (state != nullptr && state[0] == '/') return std::string(state) + "/orvane/history";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/state/orvane/history";
    return "";
}

}  // namespace orvane_terminal
