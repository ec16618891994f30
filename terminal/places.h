// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a message points in the standardised text, shown under the message
// as compilers show it: the text, and a caret line under the place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane_terminal {

// Bytes of the standardised text: the first and how many.
struct Place {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The token that a message names by its 1-based number ("Token 3 is not
// recognised"), in the standardised text, whose tokens stand between single
// spaces; none for a message that names no token.
std::optional<Place> NamedToken(std::string_view message, std::string_view standardised);

// The first line of the standardised text and a caret line under the place,
// each indented and ended. Control characters show as "?": the text goes to
// a terminal.
std::string PlaceLines(std::string_view standardised, Place place);

}  // namespace orvane_terminal
