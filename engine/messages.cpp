// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "number_text.h"

namespace orvane_module::messages {

// Builds messages around a varying part, with WithText doing the joining for both number forms:
// notRecognised with 5 gives "Token 5 is not recognised".
std::string WithStandardNumber(Framed message, std::int32_t number) { return WithText(message, StandardText(number)); }

// Adds no space: emptyToken with 3 ends in "(3)", where StandardText would give "( 3)".
std::string WithDigits(Framed message, std::int32_t number) { return WithText(message, std::to_string(number)); }

std::string WithText(Framed message, std::string_view text) {
    std::string composed(message.head);
    composed += text;
    composed += message.tail;
    return composed;
}

}  // namespace orvane_module::messages
