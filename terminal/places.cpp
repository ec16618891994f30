// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal/places.h"

#include <charconv>

#include "engine/messages.h"

namespace orvane_terminal {

namespace {

constexpr std::string_view indent = "    ";

// The number in a message of that frame, or 0: the head, one space, the
// digits, the tail.
int NumberIn(std::string_view message, orvane_module::messages::Framed frame) {
    if (!message.starts_with(frame.head) || !message.ends_with(frame.tail)) return 0;
    const std::string_view middle =
        message.substr(frame.head.size(), message.size() - frame.head.size() - frame.tail.size());
    if (middle.size() < 2 || middle[0] != ' ') return 0;
    int number = 0;
    const auto [end, ec] = std::from_chars(middle.data() + 1, middle.data() + middle.size(), number);
    if (ec != std::errc() || end != middle.data() + middle.size()) return 0;
    return number;
}

}  // namespace

std::optional<Place> NamedToken(std::string_view message, std::string_view standardised) {
    using orvane_module::messages::invalidCharacter;
    using orvane_module::messages::numberedMessages;
    int number = 0;
    for (const auto& frame : numberedMessages) {
        // The invalid character's place is a position, which the engine
        // points out itself.
        if (frame.head == invalidCharacter.head) continue;
        number = NumberIn(message, frame);
        if (number > 0) break;
    }
    if (number <= 0) return std::nullopt;
    standardised = standardised.substr(0, standardised.find('\r'));
    std::size_t start = 0;
    for (int token = 1; token < number; ++token) {
        const auto space = standardised.find(' ', start);
        if (space == std::string_view::npos) return std::nullopt;
        start = space + 1;
    }
    const auto end = standardised.find(' ', start);
    const std::size_t length = (end == std::string_view::npos ? standardised.size() : end) - start;
    if (length == 0) return std::nullopt;
    return Place{start, length};
}

std::string PlaceLines(std::string_view standardised, Place place) {
    const std::string_view line = standardised.substr(0, standardised.find('\r'));
    std::string lines(indent);
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        lines += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    lines += '\n';
    lines += indent;
    // Everything before the place is ASCII: one byte is one column.
    lines.append(place.start, ' ');
    lines += '^';
    if (place.length > 1) lines.append(place.length - 1, '~');
    lines += '\n';
    return lines;
}

}  // namespace orvane_terminal
