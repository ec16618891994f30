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

namespace {

class Session {
public:
    // orvane-eval alone, or the shell command given, on the terminal.
    explicit Session(const std::string& state, const std::string& command = "") {
        pid_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            setenv("TERM", "dumb", 1);
            setenv("XDG_STATE_HOME", state.c_str(), 1);
            setenv("LC_ALL", "de_DE.UTF-8", 1);  // line editing may follow it, numbers never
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

TEST(Session, AsksForValuesAsTheDialogDoesAndEndsWithCtrlD) {
    const std::filesystem::path state =
        std::filesystem::temp_directory_path() / ("orvane-eval-session-" + std::to_string(getpid()));
    std::filesystem::remove_all(state);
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
    std::ifstream file(state / "orvane" / "history");
    std::stringstream history;
    history << file.rdbuf();
    EXPECT_EQ(history.str(), "<x> * 2\n<y> - 1\n<x> + <z>\n");
    std::filesystem::remove_all(state);
}

// Expressions piped in, and a person at the terminal: the question is asked
// there.
TEST(Session, AsksOnTheTerminalWhenTheExpressionsArePiped) {
    const std::string state = std::filesystem::temp_directory_path() / "orvane-eval-unused-state";
    Session session(state, "printf '<x> + 1\\n2 * 2\\n' | '" ORVANE_EVAL "'; echo status $?");
    if (!session.Started()) GTEST_SKIP() << "no pseudo-terminal to be had";
    ASSERT_TRUE(session.Shows("enter a value for <X>: "));
    session.Type("41\r");
    EXPECT_TRUE(session.Shows("\n42\r\n4\r\nstatus 0"));
    EXPECT_EQ(session.Status(), 0);
}

}  // namespace
