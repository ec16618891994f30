// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of the expression language: every operator, constant and
// function once, with all that the engine knows of it. InitVocabulary copies
// the words and kinds into the state; the reducer takes precedence, value and
// computation from here.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine_state.h"

namespace orvane_module {

struct Word {
    std::string_view text;
    TokenKind kind = TokNone;

    // An operator: its precedence (higher is applied first), a op b for the
    // operands a before it and b after it, and when it refuses them.
    std::int16_t level = 0;
    double (*operate)(double a, double b) = nullptr;
    bool (*refusesOperands)(double a, double b) = nullptr;

    // A function: its value for the argument x after it, and when it refuses x.
    double (*apply)(double x) = nullptr;
    bool (*refusesArgument)(double x) = nullptr;

    // The message of a refused operator or function.
    std::string_view refusal;

    // A constant: the number text that takes its place, 15 significant digits.
    std::string_view value;
};

// Every word, in the order of the vocabulary report.
std::span<const Word> Words();

// The word of that kind spelt exactly `text`, or nullptr.
const Word* FindWord(std::string_view text, TokenKind kind);

// Every character an expression may hold, each once: the letters of the
// words and of the variable names, the digits and the point of numbers, the
// operators' signs, the parentheses, the angle brackets of the variable
// names and the space between terms. All are ASCII.
std::string_view AllowedCharacters();

// The precedence of the operator spelt `text`; 0 for any other text. Cheap:
// the reducer asks it for every token of a group at every step.
std::int16_t OperatorLevel(std::string_view text);

// Sets engineReady, showTokens, traceOn, the vocabulary, letterNames; a second call changes nothing.
void InitVocabulary();

}  // namespace orvane_module
