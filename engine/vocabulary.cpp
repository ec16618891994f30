// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vocabulary.h"

#include <array>
#include <cmath>
#include <iterator>

#include "messages.h"

namespace orvane_module {

namespace {

using Operation = double (*)(double a, double b);
using Application = double (*)(double x);

// An operator that refuses certain operands with a message, and one that
// never does.
constexpr Word Operator(std::string_view text, std::int16_t level, bool (*refuses)(double a, double b),
                        std::string_view refusal, Operation operate) {
    Word word;
    word.text = text;
    word.kind = TokOperator;
    word.level = level;
    word.refusesOperands = refuses;
    word.refusal = refusal;
    word.operate = operate;
    return word;
}
constexpr Word Operator(std::string_view text, std::int16_t level, Operation operate) {
    return Operator(text, level, nullptr, {}, operate);
}

constexpr Word Constant(std::string_view text, std::string_view value) {
    Word word;
    word.text = text;
    word.kind = TokConstant;
    word.value = value;
    return word;
}

// A function that refuses certain arguments with a message, and one that
// never does.
constexpr Word Function(std::string_view text, bool (*refuses)(double x), std::string_view refusal, Application apply) {
    Word word;
    word.text = text;
    word.kind = TokFunction;
    word.refusesArgument = refuses;
    word.refusal = refusal;
    word.apply = apply;
    return word;
}
constexpr Word Function(std::string_view text, Application apply) { return Function(text, nullptr, {}, apply); }

bool DivisorIsZero(double /*a*/, double b) { return b == 0; }
// Whatever the exponent: -2 ^ 2 is refused too.
bool BaseIsNegative(double a, double /*b*/) { return a < 0; }
bool IsNotPositive(double x) { return x <= 0; }
bool IsNegative(double x) { return x < 0; }

// Every row: the word, its precedence for an operator, when it is refused
// and with which message, and what it computes; for a constant its text.
// Truncation is toward zero: 7 \ 2 is 3, -7 \ 2 is -3, -7 mod 3 is -1.
constexpr Word words[] = {
    Operator("+", 1, [](double a, double b) { return a + b; }),
    Operator("-", 1, [](double a, double b) { return a - b; }),
    Operator("*", 2, [](double a, double b) { return a * b; }),
    Operator("/", 2, DivisorIsZero, messages::zeroDivide, [](double a, double b) { return a / b; }),
    Operator("\\", 2, DivisorIsZero, messages::zeroDivide, [](double a, double b) { return std::trunc(a / b); }),
    Operator("^", 3, BaseIsNegative, messages::negativeBase, [](double a, double b) { return std::pow(a, b); }),
    Operator("exp", 3, BaseIsNegative, messages::negativeBase, [](double a, double b) { return std::pow(a, b); }),
    Operator("mod", 4, DivisorIsZero, messages::zeroDivide,
             [](double a, double b) { return a - std::trunc(a / b) * b; }),
    Constant("pi", "3.14159265358979"),
    Constant("e", "2.71828182845905"),
    Function("log", IsNotPositive, messages::logOfNegative, [](double x) { return std::log(x); }),
    Function("sin", [](double x) { return std::sin(x); }),
    Function("cos", [](double x) { return std::cos(x); }),
    Function("tan", [](double x) { return std::tan(x); }),
    Function("abs", [](double x) { return std::fabs(x); }),
    Function("sqrt", IsNegative, messages::rootOfNegative, [](double x) { return std::pow(x, 0.5); }),
    Function("int", [](double x) { return std::trunc(x); }),
};

static_assert(std::size(words) <= vocabSlotLast + 1);

// The characters of the language, gathered from the rows above and the
// letter names, so that the character check accepts whatever word is added.
struct CharacterSet {
    std::array<char, 128> characters{};
    std::size_t count = 0;

    constexpr void Add(std::string_view text) {
        for (const char c : text) {
            if (std::string_view(characters.data(), count).find(c) == std::string_view::npos) characters[count++] = c;
        }
    }
};

constexpr CharacterSet allowedCharacters = [] {
    CharacterSet set;
    set.Add(variableLetters);
    set.Add("0123456789.");
    for (const Word& word : words) set.Add(word.text);
    set.Add("()<> ");
    return set;
}();

// The character check counts bytes as characters.
static_assert([] {
    for (std::size_t k = 0; k < allowedCharacters.count; ++k) {
        if (static_cast<unsigned char>(allowedCharacters.characters[k]) >= 128) return false;
    }
    return true;
}());

// The operators' levels for the reducer's scan, derived from the rows: a
// one-character text is looked up at once, and a longer one is searched
// for only when some longer operator begins with its first character, which
// turns the numbers away.
struct LevelIndex {
    std::array<std::int16_t, 256> ofCharacter{};
    std::array<bool, 256> beginsLongerOperator{};
};

constexpr LevelIndex levelIndex = [] {
    LevelIndex index;
    for (const Word& word : words) {
        if (word.kind != TokOperator) continue;
        const auto first = static_cast<unsigned char>(word.text[0]);
        if (word.text.size() == 1) {
            index.ofCharacter[first] = word.level;
        } else {
            index.beginsLongerOperator[first] = true;
        }
    }
    return index;
}();

}  // namespace

std::span<const Word> Words() { return words; }

std::string_view AllowedCharacters() { return {allowedCharacters.characters.data(), allowedCharacters.count}; }

const Word* FindWord(std::string_view text, TokenKind kind) {
    for (const Word& word : words) {
        if (word.kind == kind && word.text == text) return &word;
    }
    return nullptr;
}

std::int16_t OperatorLevel(std::string_view text) {
    if (text.empty()) return 0;
    const auto first = static_cast<unsigned char>(text[0]);
    if (text.size() == 1) return levelIndex.ofCharacter[first];
    if (!levelIndex.beginsLongerOperator[first]) return 0;
    const Word* word = FindWord(text, TokOperator);
    return word != nullptr ? word->level : std::int16_t{0};
}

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
