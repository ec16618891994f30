// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message the stages store in errorText, worded as the user reads it,
// and the request for an expression. The stages take their texts from here.
// The engine tests write each text out instead, so that a text changed here
// by mistake fails them; only the checks that go over every message (the
// fuzz invariants, the window fit test) read the lists fixedMessages and
// numberedMessages, and the two guards after them by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane_module::messages {

// Put into the expression box when there is nothing to evaluate.
inline constexpr std::string_view askForExpression = "Enter a math expression";

// Messages of a fixed text, a row each: the name the stages use and the
// text. The last five guard the consistency of the table: no text that
// passes the checks reaches them.
// clang-format off
#define ORVANE_FIXED_MESSAGES(ROW)                                 \
    ROW(expressionTooLong, "Expression too long")                  \
    ROW(misplacedParenthesis, "Syntax - misplaced parenthesis")    \
    ROW(unbalancedParentheses, "Syntax - unbalanced parentheses")  \
    ROW(misplacedDecimalPoint, "Syntax - misplaced decimal point") \
    ROW(adjacentSigns, "Syntax - adjacent signs")                  \
    ROW(tooManyTerms, "Too many terms in expression")              \
    ROW(missingVariableValue, "Missing variable value")            \
    ROW(zeroDivide, "zero divide")                                 \
    ROW(negativeBase, "exponential with negative base")            \
    ROW(logOfNegative, "Log of negative number")                   \
    ROW(rootOfNegative, "square root of a negative number")        \
    ROW(outOfRange, "Result out of range")                         \
    ROW(groupWithoutEnd, "Logic error (1)")                        \
    ROW(unknownOperator, "Logic error (2)")                        \
    ROW(unknownFunction, "Logic error (3)")                        \
    ROW(nothingToApply, "Logic error (4)")                         \
    ROW(unknownVariable, "Logic error (5)")
// clang-format on

// A message with a part that varies: the head, the part, the tail.
struct Framed {
    std::string_view head;
    std::string_view tail;
};

// Messages that name a position or a 1-based token, a row each: the name,
// the head and the tail. The number is written by StandardText, so one
// space stands between the head and the digits.
// clang-format off
#define ORVANE_NUMBERED_MESSAGES(ROW)                                           \
    ROW(invalidCharacter, "Invalid character at position", "")                  \
    ROW(tooManyVariables, "Too many variables   (Token", ")")                   \
    ROW(notRecognised, "Token", " is not recognised")                           \
    ROW(missingArgument, "Missing argument at token", "")                       \
    ROW(missingOperator, "Missing operator at token", "")                       \
    ROW(missingOperatorOrFunction, "Missing operator or function at token", "") \
    ROW(emptyParentheses, "Empty parentheses at token", "")
// clang-format on

// Each row declares its name and enters its text into the list at once, so
// that no message of the two kinds can be missing from the lists.
#define ORVANE_DECLARE_FIXED(name, text) inline constexpr std::string_view name = text;
#define ORVANE_DECLARE_NUMBERED(name, head, tail) inline constexpr Framed name{head, tail};
#define ORVANE_LIST_ENTRY(name, ...) name,
ORVANE_FIXED_MESSAGES(ORVANE_DECLARE_FIXED)
ORVANE_NUMBERED_MESSAGES(ORVANE_DECLARE_NUMBERED)
inline constexpr std::string_view fixedMessages[] = {ORVANE_FIXED_MESSAGES(ORVANE_LIST_ENTRY)};
inline constexpr Framed numberedMessages[] = {ORVANE_NUMBERED_MESSAGES(ORVANE_LIST_ENTRY)};
#undef ORVANE_DECLARE_FIXED
#undef ORVANE_DECLARE_NUMBERED
#undef ORVANE_LIST_ENTRY
#undef ORVANE_FIXED_MESSAGES
#undef ORVANE_NUMBERED_MESSAGES

// Guards that name a 0-based slot in digits only, and a token text.
inline constexpr Framed emptyToken{"Logic Error - empty token (", ")"};
inline constexpr Framed unrecognisedConstant{"Unrecognised constant (", ")"};

// The number in its standard text, with the space before it that is not
// negative; the number in digits alone; any text.
std::string WithStandardNumber(Framed message, std::int32_t number);
std::string WithDigits(Framed message, std::int32_t number);
std::string WithText(Framed message, std::string_view text);

}  // namespace orvane_module::messages
