// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal/places.h"

#include <langinfo.h>
#include <locale.h>  // NOLINT(modernize-deprecated-headers): newlocale is POSIX, not in <clocale>

#include <cstring>

#include "engine/engine_state.h"

namespace orvane_terminal {

namespace {

constexpr std::string_view indent = "    ";

// Whether the terminal's characters are UTF-8, as the locale says; the
// program's own locale is not changed for it.
bool LocaleIsUtf8() {
    static const bool utf8 = [] {
        const locale_t chosen = ::newlocale(LC_CTYPE_MASK, "", nullptr);
        if (chosen == nullptr) return false;
        const bool isUtf8 = std::strcmp(::nl_langinfo_l(CODESET, chosen), "UTF-8") == 0;
        ::freelocale(chosen);
        return isUtf8;
    }();
    return utf8;
}

// The length of the UTF-8 character at the start of `text`, in its
// shortest form, with its code; 0 where the bytes make none.
std::size_t Utf8Character(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fU;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fU;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07U;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size() || (byte(i) & 0xc0U) != 0x80) return 0;
        code = (code << 6U) | (byte(i) & 0x3fU);
    }
    const bool shortest = length == 2 || (length == 3 && code >= 0x800) || (length == 4 && code >= 0x10000);
    const bool character = code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    return shortest && character ? length : 0;
}

}  // namespace

std::optional<Place> TokenPlace(std::int16_t token) {
    using orvane_module::engine;
    if (token < 1 || token > engine.tokenCount) return std::nullopt;
    std::size_t start = 0;
    for (std::int16_t k = 0; k + 1 < token; ++k) start += engine.tokens[k].size() + 1;
    const std::size_t length = engine.tokens[token - 1].size();
    if (length == 0) return std::nullopt;
    return Place{start, length};
}

std::string PlaceLines(std::string_view standardised, Place place) {
    std::string lines(indent);
    lines += Harmless(standardised.substr(0, standardised.find('\r')));
    lines += '\n';
    lines += indent;
    // Everything before the place is ASCII: one byte is one column.
    lines.append(place.start, ' ');
    lines += '^';
    if (place.length > 1) lines.append(place.length - 1, '~');
    lines += '\n';
    return lines;
}

std::string Harmless(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        std::size_t length = 1;
        if (byte < 0x20 || byte == 0x7f) {
            shown += '?';
        } else if (byte < 0x80) {
            shown += text[0];
        } else {
            char32_t code = 0;
            const std::size_t character = LocaleIsUtf8() ? Utf8Character(text, code) : 0;
            if (character == 0) {
                shown += '?';
            } else {
                // A C1 control is one character shown as one "?".
                length = character;
                if (code <= 0x9f) {
                    shown += '?';
                } else {
                    shown.append(text.substr(0, character));
                }
            }
        }
        text.remove_prefix(length);
    }
    return shown;
}

}  // namespace orvane_terminal
