// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a message points in the standardised text, shown under the message
// as compilers show it: the text, and a caret line under the place; and
// text from the input made harmless for a terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane_terminal {

// Bytes of the standardised text: the first and how many.
struct Place {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The place of the 1-based token `token` of the engine's token table in the
// standardised text, which is its tokens joined by single spaces; none for
// 0 or a token past the table.
std::optional<Place> TokenPlace(std::int16_t token);

// The first line of the standardised text and a caret line under the place,
// each indented and ended, the text made harmless.
std::string PlaceLines(std::string_view standardised, Place place);

// The text with every control character (C0, DEL and C1) and every byte
// that is no part of a character shown as "?", so that a terminal never
// takes text from the input for a control sequence. Where the locale's
// characters are not UTF-8, every byte past ASCII is shown so.
std::string Harmless(std::string_view text);

}  // namespace orvane_terminal
