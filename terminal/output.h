// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What orvane-eval writes: standard output in blocks, each write checked,
// and single lines on standard error. A failed write or read ends the
// program with one line on standard error, as a filter ends.
#pragma once

#include <string>
#include <string_view>

namespace orvane_terminal {

class Output {
public:
    Output();

    void Put(std::string_view text) {
        held_.append(text);
        if (held_.size() >= blockSize) Flush();
    }
    void Put(char c) {
        held_.push_back(c);
        if (held_.size() >= blockSize) Flush();
    }
    // Hands all that is held to standard output: before each wait for
    // input, before a line on standard error, and at the end.
    void Flush();

private:
    static constexpr std::size_t blockSize = 1 << 16;
    std::string held_;
};

// The program's standard output.
Output& StandardOutput();

// A text on standard error, after all that standard output holds. Nothing
// can be said where that write fails, so it is not checked.
void PutError(std::string_view text);

// Ends the program with status 1 and "orvane-eval: WHAT: ERROR".
[[noreturn]] void Fail(std::string_view what, int error);

// Gives each of standard input, output and error that the program was
// started without a stand-in that refuses reading and writing, so that a
// file opened later never takes its place.
void StandInForClosedStreams();

}  // namespace orvane_terminal
