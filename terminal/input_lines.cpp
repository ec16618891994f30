// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal/input_lines.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace orvane_terminal {

namespace {

constexpr std::size_t blockSize = 1 << 16;

}  // namespace

// The block has its full size from the start, since read writes straight into it; start_ and end_
// bound the bytes not yet taken.
InputLines::InputLines(int file, std::function<void()> beforeWait)
    : file_(file), beforeWait_(std::move(beforeWait)), block_(blockSize, '\0') {
    line_.reserve(256);
}

InputLines::Next InputLines::Read() {
    line_.clear();
    bool begun = false;
    bool tooLong = false;
    for (;;) {
        if (start_ == end_) {
            if (ended_) break;
            beforeWait_();
            ssize_t got = 0;
            do {
                got = ::read(file_, block_.data(), block_.size());
            } while (got < 0 && errno == EINTR);
            if (got < 0) {
                error_ = errno;
                return Next::ReadError;
            }
            start_ = 0;
            end_ = static_cast<std::size_t>(got);
            if (got == 0) {
                // Remembered across calls: a last line without a line feed is returned now, and
                // the next call gives End without reading again.
                ended_ = true;
                break;
            }
        }
        const char* from = block_.data() + start_;
        const auto* feed = static_cast<const char*>(std::memchr(from, '\n', end_ - start_));
        const std::size_t taken = feed != nullptr ? static_cast<std::size_t>(feed - from) : end_ - start_;
        // Set even when nothing precedes the line feed, which tells an empty line from the end of
        // the input.
        begun = true;
        // A line of exactly 65536 bytes is held; one byte more drops it, and the loop then goes on
        // only to find its end.
        if (!tooLong && line_.size() + taken > lineLimit) {
            tooLong = true;
            line_.clear();
        }
        if (!tooLong) line_.append(from, taken);
        start_ += taken;
        if (feed != nullptr) {
            ++start_;
            break;
        }
    }
    if (!begun) return Next::End;
    return tooLong ? Next::TooLong : Next::Line;
}

}  // namespace orvane_terminal
