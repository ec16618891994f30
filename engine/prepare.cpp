// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prepare.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine_state.h"
#include "messages.h"
#include "vocabulary.h"

namespace orvane_module {

// Both rewrites work in place, so that the text keeps its storage from one
// evaluation to the next.
void PadParentheses() {
    std::string& text = engine.exprText;
    const auto parentheses =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c == '(' || c == ')'; }));
    if (parentheses == 0) return;
    // Filled from the end, where the padded text grows into the room added.
    std::size_t from = text.size();
    std::size_t to = from + 2 * parentheses;
    text.resize(to);
    while (from > 0) {
        const char c = text[--from];
        if (c == '(' || c == ')') {
            text[--to] = ' ';
            text[--to] = c;
            text[--to] = ' ';
        } else {
            text[--to] = c;
        }
    }
}

void StandardiseSpacing() {
    std::string& text = engine.exprText;
    const char cr = crText[0];
    const char lf = lfText[0];
    // The text only shrinks: what is written never overtakes what is read.
    std::size_t written = 0;
    bool pending = false;
    for (std::size_t read = 0; read < text.size(); ++read) {
        char c = text[read];
        if (c == ' ' || c == cr || c == lf) {
            pending = true;
            continue;
        }
        if (pending && written > 0) text[written++] = ' ';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        text[written++] = c;
        pending = false;
    }
    text.resize(written);
}

// Every allowed character is ASCII, so the byte offset of the first refused
// character is also its position counted in characters: a multi-byte
// character can only be the refused one, never one before it.
void CheckCharacters(const std::string& text, std::int16_t& position) {
    // A table of the allowed characters, made at the first check.
    static const auto allowed = [] {
        std::array<bool, 256> table{};
        for (const char c : AllowedCharacters()) table[static_cast<unsigned char>(c)] = true;
        return table;
    }();
    position = 0;
    const auto refused =
        std::find_if(text.begin(), text.end(), [](char c) { return !allowed[static_cast<unsigned char>(c)]; });
    if (refused == text.end()) return;
    const auto bad = refused - text.begin();
    const auto p = static_cast<std::int16_t>(bad + 1);
    engine.errorText = messages::WithStandardNumber(messages::invalidCharacter, p);
    position = p;
}

void PreCheckText(const std::string& text) {
    if (text.size() > 500) {
        engine.errorText = messages::expressionTooLong;
        return;
    }
    std::int16_t depth = 0;
    for (const char c : text) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth < 0) {
            engine.errorText = messages::misplacedParenthesis;
            return;
        }
    }
    if (depth != 0) {
        engine.errorText = messages::unbalancedParentheses;
        return;
    }
    if (text.find(". ") != std::string::npos) {
        engine.errorText = messages::misplacedDecimalPoint;
        return;
    }
    if (text.find("--") != std::string::npos || text.find("++") != std::string::npos ||
        text.find("+-") != std::string::npos) {
        engine.errorText = messages::adjacentSigns;
    }
}

}  // namespace orvane_module
