// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvane_terminal {

namespace {

// False when the write failed, with errno saying why.
bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

Output::Output() { held_.reserve(blockSize); }

void Output::Flush() {
    if (held_.empty()) return;
    if (!WriteAll(STDOUT_FILENO, held_)) Fail("write error", errno);
    held_.clear();
}

Output& StandardOutput() {
    static Output output;
    return output;
}

void PutError(std::string_view text) {
    StandardOutput().Flush();
    WriteAll(STDERR_FILENO, text);
}

void Fail(std::string_view what, int error) {
    std::string line = "orvane-eval: ";
    line.append(what).append(": ").append(std::strerror(error)).append("\n");
    WriteAll(STDERR_FILENO, line);
    // What standard output still holds cannot be written either.
    ::_exit(1);
}

void StandInForClosedStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // Opened the other way round, so that each read or write still
        // fails as on the closed stream.
        const int standIn = ::open("/dev/null", (stream == STDIN_FILENO ? O_WRONLY : O_RDONLY));
        if (standIn >= 0 && standIn != stream) {
            ::dup2(standIn, stream);
            ::close(standIn);
        }
    }
}

}  // namespace orvane_terminal
