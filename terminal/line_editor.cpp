// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal/line_editor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

// Readline's headers use FILE without including stdio.h.
#include <readline/history.h>
#include <readline/readline.h>

#include "terminal/output.h"

namespace orvane_terminal {

namespace {

// A session's history holds this many lines at most, in memory and on disk.
constexpr int historyLines = 1000;

// Readline's hooks take no argument: what the line being read needs.
const std::string* offeredText = nullptr;
bool offeredSelected = false;
bool replaceOnTyping = false;
LineEditor::Typed* typedLine = nullptr;
bool lineDone = false;
volatile std::sig_atomic_t interrupted = 0;

int InsertOffered() {
    if (offeredText == nullptr || offeredText->empty()) return 0;
    rl_insert_text(offeredText->c_str());
    replaceOnTyping = offeredSelected;
    return 0;
}

// A selected offer gives way to the first character typed; a key that
// edits or moves keeps it.
int ReadKey(std::FILE* stream) {
    const int key = rl_getc(stream);
    if (replaceOnTyping && key >= 0) {
        replaceOnTyping = false;
        if (key >= 0x20 && key != 0x7f) {
            rl_delete_text(0, rl_end);
            rl_point = 0;
        }
    }
    return key;
}

void Accept(char* line) {
    rl_callback_handler_remove();
    lineDone = true;
    if (line == nullptr) {
        typedLine->ending = LineEditor::Ending::End;
        return;
    }
    typedLine->ending = LineEditor::Ending::Line;
    typedLine->line = line;
    std::free(line);  // NOLINT(cppcoreguidelines-no-malloc): Readline's line is malloc'd
}

extern "C" void NoteInterrupt(int /*signal*/) { interrupted = 1; }

// The signals Readline handles while a line is read: held back outside its
// calls, so that none arrives between a look at what is pending and the
// wait for a key.
sigset_t ReadlineSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGTSTP, SIGTTIN, SIGTTOU, SIGWINCH}) {
        sigaddset(&signals, s);
    }
    return signals;
}

// Makes the folders of `file` below `base` that are missing, readable by
// their owner alone, as the state of a program should be; 0 or the error.
int MakeFolders(const std::string& base, const std::string& file) {
    for (auto slash = file.find('/', base.size() + 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
        if (::mkdir(file.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

}  // namespace

LineEditor::LineEditor(std::FILE* input, std::FILE* output) : input_(input), output_(output) {
    rl_readline_name = "orvane-eval";
    // Names of files are no words of an expression.
    rl_inhibit_completion = 1;
    rl_getc_function = ReadKey;
    // Readline's handlers stay while a line is read, so that Ctrl-Z and
    // the end of the session leave the terminal as it was.
    rl_persistent_signal_handlers = 1;
    using_history();
    stifle_history(historyLines);
}

LineEditor::Typed LineEditor::Read(const std::string& prompt, const std::string& offered, bool selected) {
    rl_instream = input_;
    rl_outstream = output_;
    offeredText = &offered;
    offeredSelected = selected;
    replaceOnTyping = false;
    Typed typed;
    typedLine = &typed;
    lineDone = false;

    // Ctrl-C abandons the line; where SIGINT is ignored it stays so.
    interrupted = 0;
    struct sigaction previous = {};
    ::sigaction(SIGINT, nullptr, &previous);
    const bool catchInterrupt = previous.sa_handler != SIG_IGN;
    if (catchInterrupt) {
        struct sigaction noting = {};
        noting.sa_handler = NoteInterrupt;
        sigemptyset(&noting.sa_mask);
        ::sigaction(SIGINT, &noting, nullptr);
    }

    rl_startup_hook = InsertOffered;
    rl_callback_handler_install(prompt.c_str(), Accept);
    rl_startup_hook = nullptr;
    const sigset_t held = ReadlineSignals();
    sigset_t outside;
    ::sigprocmask(SIG_BLOCK, &held, &outside);
    while (!lineDone && interrupted == 0) {
        if (const int pending = rl_pending_signal(); pending != 0) {
            // Readline puts the terminal right, passes the signal on, and
            // takes the terminal again when the program goes on.
            ::sigprocmask(SIG_SETMASK, &outside, nullptr);
            rl_check_signals();
            if (pending == SIGTSTP || pending == SIGTTIN || pending == SIGTTOU) rl_forced_update_display();
            ::sigprocmask(SIG_BLOCK, &held, nullptr);
            continue;
        }
        pollfd key{::fileno(input_), POLLIN, 0};
        if (::ppoll(&key, 1, nullptr, &outside) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        ::sigprocmask(SIG_SETMASK, &outside, nullptr);
        rl_callback_read_char();
        ::sigprocmask(SIG_BLOCK, &held, nullptr);
    }
    ::sigprocmask(SIG_SETMASK, &outside, nullptr);
    if (!lineDone) {
        rl_callback_handler_remove();
        if (interrupted != 0) typed.ending = Ending::Interrupt;
    }
    if (catchInterrupt) ::sigaction(SIGINT, &previous, nullptr);
    typedLine = nullptr;
    offeredText = nullptr;
    replaceOnTyping = false;
    if (typed.ending != Ending::Line) Say("\n");
    return typed;
}

void LineEditor::Say(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), output_);
    std::fflush(output_);
}

void LineEditor::KeepHistory(const std::string& base, const std::string& file) {
    struct stat folder = {};
    if (::stat(base.c_str(), &folder) != 0) return LoseHistory(base + ": " + std::strerror(errno));
    if (!S_ISDIR(folder.st_mode)) return LoseHistory(base + ": " + std::strerror(ENOTDIR));
    if (const int error = MakeFolders(base, file); error != 0) return LoseHistory(file + ": " + std::strerror(error));
    if (const int error = read_history(file.c_str()); error != 0 && error != ENOENT) {
        return LoseHistory(file + ": " + std::strerror(error));
    }
    // Lines are appended to the file one by one, which needs it to exist.
    const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (made < 0) return LoseHistory(file + ": " + std::strerror(errno));
    ::close(made);
    historyFile_ = file;
    if (const int error = history_truncate_file(file.c_str(), historyLines); error != 0) {
        LoseHistory(file + ": " + std::strerror(error));
    }
}

void LineEditor::Remember(const std::string& line) {
    add_history(line.c_str());
    if (historyFile_.empty()) return;
    int error = append_history(1, historyFile_.c_str());
    if (error == 0) error = history_truncate_file(historyFile_.c_str(), historyLines);
    if (error != 0) LoseHistory(historyFile_ + ": " + std::strerror(error));
}

void LineEditor::LoseHistory(const std::string& why) {
    historyFile_.clear();
    PutError("orvane-eval: the history is not kept: " + why + "\n");
}

std::optional<HistoryPlace> HistoryPlaceOf(const char* stateHome, const char* home) {
    // A relative path is to be ignored, as the XDG base directories say.
    if (stateHome != nullptr && stateHome[0] == '/') {
        return HistoryPlace{stateHome, std::string(stateHome) + "/orvane/history"};
    }
    if (home != nullptr && home[0] == '/')
        return HistoryPlace{home, std::string(home) + "/.local/state/orvane/history"};
    return std::nullopt;
}

}  // namespace orvane_terminal
