// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One step of a runner script: what the user does, read from one JSON line.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvane_runner {

// What the user can do in the main window.
enum class Press : std::uint8_t { Evaluate, Clear, Vocabulary, Tokens, Trace, Example, Exit, Copy, Escape, Close };

// What the user does while the value dialog waits.
struct DialogAction {
    enum class Kind : std::uint8_t { Ok, Enter, Exit, Escape, Close, Main };
    Kind kind;
    QString entry;              // Ok and Enter
    Press press = Press::Exit;  // Main
};

struct Step {
    std::optional<QString> text;  // replaces the expression box, as a paste
    std::optional<Press> press;
    std::vector<DialogAction> dialog;
};

// The step of the line, or nothing with `error` saying what is wrong.
std::optional<Step> ParseStep(const QByteArray& line, QString& error);

}  // namespace orvane_runner
