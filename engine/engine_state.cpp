// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_state.h"

#include <iterator>

namespace orvane_module {

EngineState engine;

namespace {

struct VocabularyRow {
    const char* word;
    TokenKind kind;
};

// The order is the order of the vocabulary report.
constexpr VocabularyRow vocabularyRows[] = {
    {"+", TokOperator},    {"-", TokOperator},   {"*", TokOperator},   {"/", TokOperator},   {"\\", TokOperator},
    {"^", TokOperator},    {"exp", TokOperator}, {"mod", TokOperator}, {"pi", TokConstant},  {"e", TokConstant},
    {"log", TokFunction},  {"sin", TokFunction}, {"cos", TokFunction}, {"tan", TokFunction}, {"abs", TokFunction},
    {"sqrt", TokFunction}, {"int", TokFunction},
};

static_assert(std::size(vocabularyRows) <= vocabSlotLast + 1);

}  // namespace

void InitVocabulary() {
    if (engine.engineReady) return;
    engine.engineReady = true;
    engine.crText = "\r";
    engine.lfText = "\n";
    engine.showTokens = false;
    engine.traceOn = false;

    std::int16_t slot = 0;
    for (const VocabularyRow& row : vocabularyRows) {
        engine.vocabWords[slot] = row.word;
        engine.vocabTypes[slot] = row.kind;
        ++slot;
    }
    engine.vocabLast = static_cast<std::int16_t>(slot - 1);

    for (std::int16_t k = 0; k <= letterLast; ++k) {
        engine.letterNames[k] = std::string("<") + variableLetters[k] + ">";
    }
}

}  // namespace orvane_module
