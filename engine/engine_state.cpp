// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_state.h"

#include "engine_windows.h"

namespace orvane_module {

EngineState engine;
EngineWindows* windows = nullptr;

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
    engine.vocabLast = 16;

    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (std::int16_t k = 0; k <= 25; ++k) {
        engine.letterNames[k] = std::string("<") + letters[k] + ">";
    }
}

void EngineWindows::ShowResult(const std::string& message) { SetLabel3Caption(engine.crText + "        " + message); }

}  // namespace orvane_module
