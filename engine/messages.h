// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message the stages store in errorText, worded as the user reads it,
// and the request for an expression. The stages take their texts from here.
// The engine tests write each text out instead, so that a text changed here
// by mistake fails them; only the checks that go over every message (the
// fuzz invariants, the window fit test) read the lists below.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane_module::messages {

// Put into the expression box when there is nothing to evaluate.
inline constexpr std::string_view askForExpression = "Enter a math expression";

// Messages of a fixed text.
inline constexpr std::string_view expressionTooLong = "Expression too long";
inline constexpr std::string_view misplacedParenthesis = "Syntax - misplaced parenthesis";
inline constexpr std::string_view unbalancedParentheses = "Syntax - unbalanced parentheses";
inline constexpr std::string_view misplacedDecimalPoint = "Syntax - misplaced decimal point";
inline constexpr std::string_view adjacentSigns = "Syntax - adjacent signs";
inline constexpr std::string_view tooManyTerms = "Too many terms in expression";
inline constexpr std::string_view missingVariableValue = "Missing variable value";
inline constexpr std::string_view zeroDivide = "zero divide";
inline constexpr std::string_view negativeBase = "exponential with negative base";
inline constexpr std::string_view logOfNegative = "Log of negative number";
inline constexpr std::string_view rootOfNegative = "square root of a negative number";
inline constexpr std::string_view outOfRange = "Result out of range";
// Guards of the table's consistency: no text that passes the checks
// reaches them.
inline constexpr std::string_view groupWithoutEnd = "Logic error (1)";
inline constexpr std::string_view unknownOperator = "Logic error (2)";
inline constexpr std::string_view unknownFunction = "Logic error (3)";
inline constexpr std::string_view nothingToApply = "Logic error (4)";
inline constexpr std::string_view unknownVariable = "Logic error (5)";

inline constexpr std::string_view fixedMessages[] = {
    expressionTooLong, misplacedParenthesis, unbalancedParentheses, misplacedDecimalPoint,
    adjacentSigns,     tooManyTerms,         missingVariableValue,  zeroDivide,
    negativeBase,      logOfNegative,        rootOfNegative,        outOfRange,
    groupWithoutEnd,   unknownOperator,      unknownFunction,       nothingToApply,
    unknownVariable,
};

// A message with a part that varies: the head, the part, the tail.
struct Framed {
    std::string_view head;
    std::string_view tail;
};

// Messages that name a position or a 1-based token: the number is written
// by StandardText, so one space stands between the head and the digits.
inline constexpr Framed invalidCharacter{"Invalid character at position", ""};
inline constexpr Framed tooManyVariables{"Too many variables   (Token", ")"};
inline constexpr Framed notRecognised{"Token", " is not recognised"};
inline constexpr Framed missingArgument{"Missing argument at token", ""};
inline constexpr Framed missingOperator{"Missing operator at token", ""};
inline constexpr Framed missingOperatorOrFunction{"Missing operator or function at token", ""};
inline constexpr Framed emptyParentheses{"Empty parentheses at token", ""};

inline constexpr Framed numberedMessages[] = {
    invalidCharacter, tooManyVariables,          notRecognised,    missingArgument,
    missingOperator,  missingOperatorOrFunction, emptyParentheses,
};

// Guards that name a 0-based slot in digits only, and a token text.
inline constexpr Framed emptyToken{"Logic Error - empty token (", ")"};
inline constexpr Framed unrecognisedConstant{"Unrecognised constant (", ")"};

std::string WithNumber(Framed message, std::int32_t number);
std::string WithSlot(Framed message, std::int32_t slot);
std::string WithText(Framed message, std::string_view text);

}  // namespace orvane_module::messages
