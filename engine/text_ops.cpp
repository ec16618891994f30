// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_ops.h"

namespace orvane_module {

std::string_view TrimSpacesView(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // For "  a b " the first kept index is 2 and the last 4, so 3 characters are returned and the
    // inner space stays.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TrimSpaces(std::string_view text) { return std::string(TrimSpacesView(text)); }

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // A plain range test, so the result does not depend on the locale.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace orvane_module
