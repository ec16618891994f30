// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines of a file or pipe, read in blocks. A line is held up to a
// generous limit and no further: the rest of a longer one is skipped, so
// that memory stays small whatever comes in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvane_terminal {

class InputLines {
public:
    // A line longer than this many bytes is not held.
    static constexpr std::size_t lineLimit = 1 << 16;

    enum class Next : std::uint8_t { Line, TooLong, End, ReadError };

    // `beforeWait` runs before each read, which may wait for the writer.
    InputLines(int file, std::function<void()> beforeWait);

    // The next line, without its line feed; a last line without one is a
    // line too. After ReadError, error() says why.
    Next Read();
    std::string_view line() const { return line_; }
    int error() const { return error_; }

private:
    int file_;
    std::function<void()> beforeWait_;
    std::string block_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    std::string line_;
    int error_ = 0;
};

}  // namespace orvane_terminal
