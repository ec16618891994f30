// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orvane-eval run as a shell script runs it, in a session of its own without
// a terminal: its arguments, what it reads and what it writes.
#pragma once

#include <string>
#include <vector>

namespace orvane_test {

struct Run {
    std::string out;
    std::string err;
    int status = -1;  // the exit status, or -1 when a signal ended it
};

// `environment` entries NAME=VALUE are added to the test's own.
Run RunProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
               const std::vector<std::string>& environment = {});

}  // namespace orvane_test
