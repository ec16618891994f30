// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one shared state of the expression engine (orvane_module).
//
// Every engine procedure reads and writes these fields directly; the two
// windows do the same for the few fields that concern them. There is exactly
// one instance, `engine`, zeroed at process start and never reallocated: the
// tables have fixed slot ranges.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane_module {

// Token kinds, 16 bits wide as the tables hold them; each but TokNone has its
// label in the reports. Code that needs a kind's number converts it
// explicitly.
enum class TokenKind : std::int16_t {  // NOLINT(performance-enum-size): the tables hold 16-bit kinds
    TokNone = 0,
    TokNumber = 1,
    TokConstant = 2,
    TokOperator = 3,
    TokFunction = 4,
    TokBracket = 5,
    TokVariable = 6,
};
using enum TokenKind;

// Slot ranges: first..last slot, so each table has last + 1 slots.
inline constexpr std::int16_t tokenSlotLast = 200;
inline constexpr std::int16_t vocabSlotLast = 50;
inline constexpr std::int16_t letterSlotLast = 26;
inline constexpr std::int16_t varSlotLast = 10;

inline constexpr std::int16_t maxTokens = 200;
inline constexpr std::int16_t maxVariables = 10;

// The letters of the variables <a> to <z>, one per slot of letterNames from
// slot 0 to letterLast.
inline constexpr std::string_view variableLetters = "abcdefghijklmnopqrstuvwxyz";
inline constexpr auto letterLast = static_cast<std::int16_t>(variableLetters.size() - 1);
static_assert(letterLast < letterSlotLast);

// The carriage return and the line feed that the engine's texts break their
// lines with.
inline constexpr std::string_view crText = "\r";
inline constexpr std::string_view lfText = "\n";

struct EngineState {
    bool engineReady = false;
    std::string errorText;
    // The 1-based token that errorText names, or 0 when it names none.
    std::int16_t errorToken = 0;
    std::string traceText;
    bool showTokens = false;
    bool traceOn = false;
    bool refocusInput = false;
    double stepResult = 0.0;
    double finalResult = 0.0;
    std::string resultText;
    std::string exprText;
    std::int16_t tokenCount = 0;
    std::array<std::string, tokenSlotLast + 1> tokens{};
    std::array<TokenKind, tokenSlotLast + 1> tokenTypes{};
    std::string tokenListText;
    std::int16_t vocabLast = 0;
    std::array<std::string, vocabSlotLast + 1> vocabWords{};
    std::array<TokenKind, vocabSlotLast + 1> vocabTypes{};
    std::array<std::string, letterSlotLast + 1> letterNames{};
    std::array<std::string, varSlotLast + 1> varNames{};
    std::array<double, varSlotLast + 1> varValues{};
    std::int16_t varCount = 0;
    std::string dialogReply;
    // The slot of varNames whose value the dialog is asked for, set before
    // each question.
    std::int16_t askedVariable = 0;
    std::int16_t groupStart = 0;
    std::int16_t groupEnd = 0;
    std::int16_t groupLen = 0;
    bool groupBracketed = false;
    std::int16_t opIndex = 0;
    std::int16_t opWidth = 0;

    // The state serves one evaluation at a time: true while EvaluateExpression
    // runs, so that a second one started during the wait for a value is refused.
    bool evaluationRunning = false;
    // The windows were closed while the evaluation waited for a value: it
    // returns at once and touches no window.
    bool windowsClosed = false;
};

// The one instance.
extern EngineState engine;

// The first of slots 0..last whose text equals `text`, or -1: how the engine
// looks a text up in its vocabulary, letter names and variables.
template <std::size_t N>
int FindSlot(const std::array<std::string, N>& table, int last, const std::string& text) {
    for (int k = 0; k <= last; ++k) {
        if (table[k] == text) return k;
    }
    return -1;
}

}  // namespace orvane_module
