// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tokens.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine_state.h"
#include "messages.h"
#include "number_text.h"
#include "text_ops.h"

namespace orvane_module {

// Each round cuts one word off the front and trims the rest, so a run of spaces separates words
// just as a single one does.
void SplitTokens(const std::string& text) {
    // Most slots are empty already: they are only read.
    for (std::string& token : std::span(engine.tokens).first(maxTokens)) {
        if (!token.empty()) token.clear();
    }
    std::fill_n(engine.tokenTypes.begin(), maxTokens, TokNone);
    engine.tokenCount = 0;

    // The rest of the text is a view into `text`, so splitting copies each
    // token once and nothing else.
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        // After the first round the rest is either empty or begins with a word, so text left over
        // with a full table is a word too many; the first 200 stay in place.
        if (engine.tokenCount == maxTokens) {
            engine.errorText = messages::tooManyTerms;
            return;
        }
        ++engine.tokenCount;
        if (space == std::string_view::npos) {
            engine.tokens[engine.tokenCount - 1] = rest;
            rest = {};
        } else {
            const std::string_view piece = rest.substr(0, space);
            // The piece is empty only when the text itself begins with a space; the slot just
            // counted is then given back.
            if (piece.empty() || piece == " ") {
                --engine.tokenCount;
            } else {
                engine.tokens[engine.tokenCount - 1] = piece;
            }
            rest = TrimSpacesView(rest.substr(space));
        }
    }
}

// The first test that fits settles the kind, so their order matters: a word of the vocabulary is
// never tried as a number or a variable.
void ClassifyTokens() {
    for (std::int16_t k = 0; k < maxVariables; ++k) engine.varNames[k].clear();
    engine.varCount = 0;

    for (std::int16_t i = 0; i < engine.tokenCount; ++i) {
        std::string& t = engine.tokens[i];
        TokenKind& kind = engine.tokenTypes[i];

        if (t.empty()) {
            engine.errorText = messages::WithDigits(messages::emptyToken, i);
            return;
        }
        if (t == "(" || t == ")") {
            kind = TokBracket;
            continue;
        }
        if (const int k = FindSlot(engine.vocabWords, engine.vocabLast, t); k >= 0) {
            kind = engine.vocabTypes[k];
            continue;
        }
        // A plain whole number is in NumberText form already.
        if (IsPlainWhole(t)) {
            kind = TokNumber;
            continue;
        }
        if (IsNumber(t)) {
            // The token itself is rewritten, so whatever reads the table later, JoinTokens
            // included, finds the number in this form.
            WriteNumberText(ParseNumber(t), t);
            kind = TokNumber;
            continue;
        }
        // A variable met before keeps its slot and is not counted again. As this comes before the
        // limit is tested, repeats still pass when varNames is full.
        if (FindSlot(engine.varNames, engine.varCount - 1, t) >= 0) {
            kind = TokVariable;
            continue;
        }
        if (FindSlot(engine.letterNames, letterLast, t) >= 0) {
            kind = TokVariable;
            if (engine.varCount == maxVariables) {
                engine.errorText = messages::WithStandardNumber(messages::tooManyVariables, i + 1);
                engine.errorToken = static_cast<std::int16_t>(i + 1);
                return;
            }
            // The slot follows the order of first appearance, and varValues is read and written by
            // the same index.
            engine.varNames[engine.varCount] = t;
            ++engine.varCount;
            continue;
        }
        // The kind stays TokNone, as SplitTokens left it. An empty token or a variable too many
        // further on still replaces this message.
        if (engine.errorText.empty()) {
            engine.errorText = messages::WithStandardNumber(messages::notRecognised, i + 1);
            engine.errorToken = static_cast<std::int16_t>(i + 1);
        }
    }
}

void JoinTokens(std::string& text) {
    text.clear();
    for (std::int16_t i = 0; i < engine.tokenCount; ++i) {
        text += ' ';
        text += engine.tokens[i];
    }
    // Trimmed in place: the text keeps its storage.
    const auto first = text.find_first_not_of(' ');
    // Without tokens, or with only empty ones, there is nothing but spaces to trim.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    // Cutting the tail first leaves fewer characters to move down.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
}

}  // namespace orvane_module
