// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orvane-eval on a pseudo-terminal, as a person types to it: the session's
// prompt, the questions for values with the value kept in the slot offered,
// a refused value, Ctrl-D as the dialog's Exit and as the end, and the
// history kept on disk.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Session {
public:
    // orvane-eval alone, or the shell command given, on the terminal, with
    // the history below `state`; `environment` sets NAME=VALUE and unsets
    // a NAME alone.
    explicit Session(const std::string& state, const std::string& command = "",
                     const std::vector<std::string>& environment = {}) {
        pid_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            setenv("TERM", "dumb", 1);
            setenv("XDG_STATE_HOME", state.c_str(), 1);
            setenv("LC_ALL", "de_DE.UTF-8", 1);  // line editing may follow it, numbers never
            for (const std::string& variable : environment) {
                const auto equals = variable.find('=');
                if (equals == std::string::npos) {
                    unsetenv(variable.c_str());
                } else {
                    setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
                }
            }
            if (command.empty()) {
                execl(ORVANE_EVAL, ORVANE_EVAL, static_cast<char*>(nullptr));
            } else {
                execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            }
            _exit(127);
        }
    }
    ~Session() {
        if (terminal_ >= 0) close(terminal_);
        if (pid_ > 0 && status_ == -2) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Started() const { return pid_ > 0; }
    const std::string& Shown() const { return shown_; }

    void Type(const std::string& keys) const { ASSERT_EQ(write(terminal_, keys.data(), keys.size()), keys.size()); }

    // Waits for `text` to be shown after what was matched before.
    ::testing::AssertionResult Shows(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            const auto found = shown_.find(text, matched_);
            if (found != std::string::npos) {
                matched_ = found + text.size();
                return ::testing::AssertionSuccess();
            }
            if (!ReadMore(deadline)) {
                return ::testing::AssertionFailure()
                       << "never shown: \"" << text << "\" after \"" << shown_.substr(matched_) << '"';
            }
        }
    }

    // The exit status once the program has ended by itself.
    int Status() {
        if (status_ == -2) {
            int status = 0;
            waitpid(pid_, &status, 0);
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return status_;
    }

private:
    bool ReadMore(std::chrono::steady_clock::time_point deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{terminal_, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[1024];
        const ssize_t n = read(terminal_, buffer, sizeof buffer);
        if (n <= 0) return false;
        shown_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int terminal_ = -1;
    pid_t pid_ = -1;
    int status_ = -2;
    std::string shown_;
    std::size_t matched_ = 0;
};

std::string History(const std::filesystem::path& state) {
    std::ifstream file(state / "orvane" / "history");
    std::stringstream history;
    history << file.rdbuf();
    return history.str();
}

// A folder of its own for each test, gone at its end.
class Folder {
public:
    explicit Folder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(Session, AsksForValuesAsTheDialogDoesAndEndsWithCtrlD) {
    const std::filesystem::path state =
        std::filesystem::temp_directory_path() / ("orvane-eval-session-" + std::to_string(getpid()));
    std::filesystem::remove_all(state);
    std::filesystem::create_directory(state);
    {
        Session session(state.string());
        if (!session.Started()) GTEST_SKIP() << "no pseudo-terminal to be had";
        ASSERT_TRUE(session.Shows("> "));

        // A refused value is said, and offered again to be mended.
        session.Type("<x> * 2\r");
        ASSERT_TRUE(session.Shows("enter a value for <X>: "));
        session.Type("1,5\r");
        ASSERT_TRUE(session.Shows("Please enter a numeric value"));
        ASSERT_TRUE(session.Shows("enter a value for <X>: 1,5"));
        session.Type(
            "\x15"  // Ctrl-U: the line emptied
            "0.25\r");
        ASSERT_TRUE(session.Shows("\n0.5\r\n> "));

        // The value kept in slot 0 is offered to the next expression's first
        // variable, whatever its name; Enter takes it.
        session.Type("<y> - 1\r");
        ASSERT_TRUE(session.Shows("enter a value for <Y>: 0.25"));
        session.Type("\r");
        ASSERT_TRUE(session.Shows("\n-0.75\r\n> "));

        // Ctrl-D on an empty entry is the dialog's Exit: the next variable
        // is still asked for, then the evaluation ends with the message.
        session.Type("<x> + <z>\r");
        ASSERT_TRUE(session.Shows("enter a value for <X>: 0.25"));
        session.Type("\x15\x04");
        ASSERT_TRUE(session.Shows("enter a value for <Z>: "));
        session.Type("3\r");
        ASSERT_TRUE(session.Shows("orvane-eval: Missing variable value"));
        ASSERT_TRUE(session.Shows("> "));

        // Ctrl-D at the prompt ends the session; one evaluation failed.
        session.Type("\x04");
        EXPECT_EQ(session.Status(), 1);
    }
    EXPECT_EQ(History(state), "<x> * 2\n<y> - 1\n<x> + <z>\n");
    // The state of one user: the folder made for it and its file are theirs alone.
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(state / "orvane").permissions(), perms::owner_all);
    EXPECT_EQ(std::filesystem::status(state / "orvane" / "history").permissions(),
              perms::owner_read | perms::owner_write);
    std::filesystem::remove_all(state);
}

// Expressions piped in, and a person at the terminal: the question is asked
// there, and results and messages come in their order.
TEST(Session, AsksOnTheTerminalWhenTheExpressionsArePiped) {
    const std::string state = std::filesystem::temp_directory_path() / "orvane-eval-unused-state";
    Session session(state, "printf '<x> + 1\\n1 / 0\\n2 * 2\\n' | '" ORVANE_EVAL "'; echo status $?");
    if (!session.Started()) GTEST_SKIP() << "no pseudo-terminal to be had";
    ASSERT_TRUE(session.Shows("enter a value for <X>: "));
    session.Type("41\r");
    EXPECT_TRUE(session.Shows("\n42\r\norvane-eval: zero divide\r\n4\r\nstatus 1"));
    EXPECT_EQ(session.Status(), 0);
}

// Ctrl-C abandons the line typed at the prompt, and at a question leaves
// the variable without a value, as Escape does in the dialog; what is typed
// after a refusal replaces the refused text, as the dialog selects it.
TEST(Session, CtrlCAbandonsALineAndTypingReplacesARefusedValue) {
    const Folder state("orvane-eval-interrupt");
    Session session(state.path().string());
    if (!session.Started()) GTEST_SKIP() << "no pseudo-terminal to be had";
    ASSERT_TRUE(session.Shows("> "));
    session.Type("2 + 3");
    ASSERT_TRUE(session.Shows("2 + 3"));
    session.Type("\x03");
    ASSERT_TRUE(session.Shows("\n> "));
    session.Type("4 * 2\r");
    ASSERT_TRUE(session.Shows("\n8\r\n> "));

    session.Type("<x> * 3\r");
    ASSERT_TRUE(session.Shows("enter a value for <X>: "));
    session.Type("abc\r");
    ASSERT_TRUE(session.Shows("Please enter a numeric value"));
    ASSERT_TRUE(session.Shows("enter a value for <X>: abc"));
    session.Type("4\r");
    ASSERT_TRUE(session.Shows("\n12\r\n> "));

    session.Type("<x> + <y>\r");
    ASSERT_TRUE(session.Shows("enter a value for <X>: 4"));
    session.Type("\x03");
    ASSERT_TRUE(session.Shows("enter a value for <Y>: "));
    session.Type("1\r");
    ASSERT_TRUE(session.Shows("orvane-eval: Missing variable value"));
    ASSERT_TRUE(session.Shows("> "));
    session.Type("\x04");
    EXPECT_EQ(session.Status(), 1);
    EXPECT_EQ(History(state.path()), "4 * 2\n<x> * 3\n<x> + <y>\n");
}

// With standard error sent to a file, the question and its echo are on the
// terminal and the file holds only the messages; the standardised form,
// shown on the terminal, holds no control character from the input.
TEST(Session, AsksOnTheTerminalWhenStandardErrorIsAFile) {
    const Folder folder("orvane-eval-stderr");
    const std::string log = (folder.path() / "log").string();
    const std::string command =
        "LC_ALL=C.UTF-8 '" ORVANE_EVAL "' --standard '1 + 1' '<x> * 2' \"$(printf '\\302\\233')\"";
    Session session(folder.path().string(), command + " 2>'" + log + "'; echo status $?");
    if (!session.Started()) GTEST_SKIP() << "no pseudo-terminal to be had";
    // What was written before stands before the question.
    ASSERT_TRUE(session.Shows("1 + 1\r\n2\r\nenter a value for <X>: "));
    session.Type("21\r");
    EXPECT_TRUE(session.Shows("\n<x> * 2\r\nwhere    <x> = 21\r\n42\r\n?\r\nstatus 1"));
    EXPECT_EQ(session.Status(), 0);
    std::ifstream file(log);
    std::stringstream written;
    written << file.rdbuf();
    EXPECT_EQ(written.str(), "orvane-eval: Invalid character at position 1\n    ?\n    ^\n");
}

// The history holds the last 1000 lines, of two sessions one after the other.
TEST(Session, HistoryKeepsTheLast1000Lines) {
    const Folder state("orvane-eval-history");
    std::filesystem::create_directory(state.path() / "orvane");
    {
        std::ofstream file(state.path() / "orvane" / "history");
        for (int i = 1; i <= 1000; ++i) file << "1 + " << i << "\n";
    }
    for (const std::string line : {"2 * 2", "3 * 3"}) {
        Session session(state.path().string());
        if (!session.Started()) GTEST_SKIP() << "no pseudo-terminal to be had";
        ASSERT_TRUE(session.Shows("> "));
        session.Type(line + "\r");
        ASSERT_TRUE(session.Shows("> "));
        session.Type("\x04");
        EXPECT_EQ(session.Status(), 0);
    }
    std::string expected;
    for (int i = 3; i <= 1000; ++i) expected += "1 + " + std::to_string(i) + "\n";
    EXPECT_EQ(History(state.path()), expected + "2 * 2\n3 * 3\n");
}

// A history that can no longer be written is said once; the session goes on.
TEST(Session, HistoryThatCannotBeWrittenIsSaidOnce) {
    const Folder state("orvane-eval-lost-history");
    Session session(state.path().string());
    if (!session.Started()) GTEST_SKIP() << "no pseudo-terminal to be had";
    ASSERT_TRUE(session.Shows("> "));
    const std::filesystem::path file = state.path() / "orvane" / "history";
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    session.Type("1 + 1\r");
    ASSERT_TRUE(
        session.Shows("orvane-eval: the history is not kept: " + file.string() + ": Is a directory\r\n2\r\n> "));
    session.Type("2 + 2\r");
    ASSERT_TRUE(session.Shows("\n4\r\n> "));
    session.Type("\x04");
    EXPECT_EQ(session.Status(), 0);
    EXPECT_TRUE(session.Shown().find("history is not kept", session.Shown().find("\n2\r\n")) == std::string::npos);
}

// A home that does not exist is not made, nor a relative state folder: the
// session says once that it keeps no history, and goes on.
TEST(Session, MissingHomeKeepsNoHistory) {
    const std::string home = "/nonexistent-" + std::to_string(getpid()) + "/home";
    const Folder folder("orvane-eval-no-home");
    Session session("relative-state", "cd '" + folder.path().string() + "' && exec '" ORVANE_EVAL "'",
                    {"HOME=" + home});
    if (!session.Started()) GTEST_SKIP() << "no pseudo-terminal to be had";
    ASSERT_TRUE(session.Shows("orvane-eval: the history is not kept: " + home + ": No such file or directory\r\n> "));
    session.Type("1 + 1\r");
    ASSERT_TRUE(session.Shows("\n2\r\n> "));
    session.Type("\x04");
    EXPECT_EQ(session.Status(), 0);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(home).parent_path()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
