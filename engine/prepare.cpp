// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prepare.h"

#include <string_view>

#include "engine_state.h"
#include "messages.h"
#include "text_ops.h"
#include "vocabulary.h"

namespace orvane_module {

void PadParentheses() {
    engine.exprText = ReplaceAll(engine.exprText, '(', " ( ");
    engine.exprText = ReplaceAll(engine.exprText, ')', " ) ");
}

void StandardiseSpacing() {
    const std::string lowered = LowerAscii(engine.exprText);
    std::string spaced;
    spaced.reserve(lowered.size());
    bool pending = false;
    for (const char c : lowered) {
        if (c == ' ' || c == engine.crText[0] || c == engine.lfText[0]) {
            pending = true;
            continue;
        }
        if (pending) spaced += ' ';
        spaced += c;
        pending = false;
    }
    engine.exprText = TrimSpaces(spaced);
}

// Every allowed character is ASCII, so the byte offset of the first refused
// character is also its position counted in characters: a multi-byte
// character can only be the refused one, never one before it.
void CheckCharacters(const std::string& text, std::int16_t& position) {
    position = 0;
    const auto bad = text.find_first_not_of(AllowedCharacters());
    if (bad == std::string::npos) return;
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
