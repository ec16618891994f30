// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_state.h"

#include "vocabulary.h"

namespace orvane_module {

EngineState engine;

void InitVocabulary() {
    if (engine.engineReady) return;
    engine.engineReady = true;
    engine.showTokens = false;
    engine.traceOn = false;

    std::int16_t slot = 0;
    for (const Word& word : Words()) {
        engine.vocabWords[slot] = word.text;
        engine.vocabTypes[slot] = word.kind;
        ++slot;
    }
    engine.vocabLast = static_cast<std::int16_t>(slot - 1);

    for (std::int16_t k = 0; k <= letterLast; ++k) {
        engine.letterNames[k] = std::string("<") + variableLetters[k] + ">";
    }
}

}  // namespace orvane_module
