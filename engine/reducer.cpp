// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reducer.h"

#include <string>
#include <utility>

#include "engine_state.h"
#include "messages.h"
#include "number_text.h"
#include "vocabulary.h"

namespace orvane_module {

namespace {

// A result that leaves the range of a real would show as "inf" or "nan", or
// would not read back from the table: the operation is refused instead.
void RefuseOutOfRange() {
    // An earlier message is kept: the range is checked only while errorText is empty, so a refusal
    // by the word itself is not replaced.
    if (engine.errorText.empty() && !InRange(engine.stepResult)) {
        engine.errorText = messages::outOfRange;
        engine.stepResult = 0.0;
    }
}

// The word's own refusal test runs before operate, so refused operands never reach the computation
// and stepResult stays at the 0.0 that ApplyOperation set.
void ApplyOperator(const std::string& op, double a, double b) {
    const Word* word = FindWord(op, TokOperator);
    if (word == nullptr) {
        engine.errorText = messages::unknownOperator;
    } else if (word->refusesOperands != nullptr && word->refusesOperands(a, b)) {
        engine.errorText = word->refusal;
    } else {
        engine.stepResult = word->operate(a, b);
    }
    RefuseOutOfRange();
}

void ApplyFunction(const std::string& function, double x) {
    const Word* word = FindWord(function, TokFunction);
    if (word == nullptr) {
        engine.errorText = messages::unknownFunction;
    } else if (word->refusesArgument != nullptr && word->refusesArgument(x)) {
        engine.errorText = word->refusal;
    } else {
        engine.stepResult = word->apply(x);
    }
    RefuseOutOfRange();
}

}  // namespace

// Constants and variables must become numbers first, because ApplyOperation accepts only TokNumber
// operands. Each pass then reduces one group to a single token: "2 * ( 3 + 4 )" becomes "2 * 7",
// then "14". On an error finalResult stays 0.
void ComputeResult() {
    engine.finalResult = 0.0;
    SubstituteConstants();
    if (!engine.errorText.empty()) return;
    SubstituteVariables();
    if (!engine.errorText.empty()) return;
    while (engine.errorText.empty()) {
        if (engine.tokenCount <= 1) {
            engine.finalResult = ParseNumber(engine.tokens[0]);
            return;
        }
        FindInnermostGroup();
        if (!engine.errorText.empty()) return;
        ReduceGroup();
    }
}

void SubstituteConstants() {
    for (std::int16_t i = 0; i < engine.tokenCount; ++i) {
        if (engine.tokenTypes[i] != TokConstant) continue;
        std::string& t = engine.tokens[i];
        const Word* word = FindWord(t, TokConstant);
        if (word == nullptr) {
            engine.errorText = messages::WithText(messages::unrecognisedConstant, t);
            return;
        }
        // Text and type change together; a token still typed TokConstant would be refused as an
        // operand.
        t = word->value;
        engine.tokenTypes[i] = TokNumber;
    }
}

void SubstituteVariables() {
    for (std::int16_t i = 0; i < engine.tokenCount; ++i) {
        if (engine.tokenTypes[i] != TokVariable) continue;
        const int j = FindSlot(engine.varNames, engine.varCount - 1, engine.tokens[i]);
        if (j < 0) {
            engine.errorText = messages::unknownVariable;
            // The scan goes on after an unknown name; ComputeResult stops on errorText once it
            // returns.
            continue;
        }
        WriteNumberText(engine.varValues[j], engine.tokens[i]);
        engine.tokenTypes[i] = TokNumber;
    }
}

// Finds the first of the most deeply nested groups, since only a strictly greater depth replaces
// the choice. In "( 1 + 2 ) * ( 3 + 4 )" that is slots 1 to 3.
void FindInnermostGroup() {
    std::int16_t depth = 0;
    std::int16_t deepest = 0;
    bool open = false;
    engine.groupStart = 0;
    // Without parentheses the whole table is the group.
    engine.groupEnd = static_cast<std::int16_t>(engine.tokenCount - 1);
    engine.groupLen = 0;
    engine.groupBracketed = false;
    for (std::int16_t i = 0; i < engine.tokenCount; ++i) {
        if (engine.tokens[i] == "(") {
            ++depth;
            if (depth > deepest) {
                deepest = depth;
                open = true;
                engine.groupBracketed = true;
                engine.groupStart = static_cast<std::int16_t>(i + 1);
                // groupStart is at least 1 here, so a group that is never closed keeps start above
                // end and is reported below; an empty pair is caught the same way.
                engine.groupEnd = 0;
            }
        }
        if (engine.tokens[i] == ")") {
            --depth;
            if (open) {
                open = false;
                engine.groupEnd = static_cast<std::int16_t>(i - 1);
            }
        }
    }
    if (engine.groupStart > engine.groupEnd) {
        engine.errorText = messages::groupWithoutEnd;
    } else {
        engine.groupLen = static_cast<std::int16_t>(engine.groupEnd - engine.groupStart + 1);
    }
}

// Each operation leaves one number in place of opWidth tokens, and CloseUpTokens lowers groupEnd,
// which ends the loop when one token remains.
void ReduceGroup() {
    while (engine.groupStart < engine.groupEnd) {
        if (!ChooseOperation()) {
            engine.errorText = messages::nothingToApply;
            return;
        }
        ApplyOperation();
        if (!engine.errorText.empty()) return;
        // Results pass through the table as text, so each step is rounded to 15 significant digits
        // before the next one reads it.
        WriteNumberText(engine.stepResult, engine.tokens[engine.opIndex]);
        engine.tokenTypes[engine.opIndex] = TokNumber;
        CloseUpTokens(static_cast<std::int16_t>(engine.opIndex + 1), static_cast<std::int16_t>(engine.opWidth - 1));
    }
    // The value moves onto the "(" slot, then its old slot and the ")" are removed.
    if (engine.groupBracketed) {
        const std::int16_t s = engine.groupStart;
        engine.tokens[s - 1] = engine.tokens[s];
        engine.tokenTypes[s - 1] = engine.tokenTypes[s];
        CloseUpTokens(s, 2);
    }
}

// Removes count tokens at from, which must lie in the current group or be its closing parenthesis.
// With 7 tokens, from 4 and count 2, slot 6 moves to 4, slots 5 and 6 are cleared, and groupEnd 5
// becomes 3.
void CloseUpTokens(std::int16_t from, std::int16_t count) {
    const std::int16_t moveEnd = static_cast<std::int16_t>(engine.tokenCount - count - 1);
    for (std::int16_t i = from; i <= moveEnd; ++i) {
        engine.tokens[i] = std::move(engine.tokens[i + count]);
        engine.tokenTypes[i] = engine.tokenTypes[i + count];
    }
    const std::int16_t clearStart = static_cast<std::int16_t>(engine.tokenCount - count);
    for (std::int16_t i = clearStart; i <= engine.tokenCount - 1; ++i) {
        // A moved-from string has unspecified content, so the vacated tail is cleared explicitly.
        engine.tokens[i].clear();
        engine.tokenTypes[i] = TokNone;
    }
    engine.tokenCount = static_cast<std::int16_t>(engine.tokenCount - count);
    engine.groupEnd = static_cast<std::int16_t>(engine.groupEnd - count);
    engine.groupLen = static_cast<std::int16_t>(engine.groupLen - count);
}

// Needs at least two tokens in the group, as it reads slot s + 1. The two short forms are settled
// without a scan.
bool ChooseOperation() {
    const std::int16_t s = engine.groupStart;
    if (engine.tokenTypes[s] == TokFunction && engine.groupLen == 2) {
        engine.opIndex = s;
        engine.opWidth = 2;
        return true;
    }
    if (engine.tokenTypes[s + 1] == TokOperator && engine.groupLen == 3) {
        engine.opIndex = s;
        engine.opWidth = 3;
        return true;
    }
    bool chosen = false;
    int bestLevel = 0;
    for (std::int16_t i = s; i <= engine.groupEnd - 1; ++i) {
        // The leftmost function wins over every operator, even one already noted earlier in the
        // scan.
        if (engine.tokenTypes[i] == TokFunction) {
            engine.opIndex = i;
            engine.opWidth = 2;
            return true;
        }
        const int level = OperatorLevel(engine.tokens[i]);
        // Strictly greater keeps equal levels left to right: "8 - 3 - 2" takes 8 - 3 first, giving
        // 3 in the end.
        if (i > 0 && level > bestLevel) {
            engine.opIndex = static_cast<std::int16_t>(i - 1);
            engine.opWidth = 3;
            bestLevel = level;
            chosen = true;
        }
    }
    return chosen;
}

void ApplyOperation() {
    engine.stepResult = 0.0;
    const std::int16_t k = engine.opIndex;
    if (engine.tokenTypes[k + 1] == TokOperator && engine.tokenTypes[k] == TokNumber &&
        engine.tokenTypes[k + 2] == TokNumber) {
        // Operands are read before ReduceGroup overwrites slot k with the result.
        const double a = ParseNumber(engine.tokens[k]);
        const double b = ParseNumber(engine.tokens[k + 2]);
        ApplyOperator(engine.tokens[k + 1], a, b);
        // A refused operation is traced too, with 0 as its result.
        if (engine.traceOn) {
            engine.traceText.append(crText).append(engine.tokens[k + 1] + "    " + NumberText(a) + "    " +
                                                   NumberText(b) + "    " + "-->  " + NumberText(engine.stepResult));
        }
    } else if (engine.tokenTypes[k + 1] == TokNumber && engine.tokenTypes[k] == TokFunction) {
        const double x = ParseNumber(engine.tokens[k + 1]);
        ApplyFunction(engine.tokens[k], x);
        if (engine.traceOn) {
            engine.traceText.append(crText).append(engine.tokens[k] + "  " + StandardText(x) + "   -->" +
                                                   StandardText(engine.stepResult));
        }
    } else {
        engine.errorText = messages::nothingToApply;
    }
}

}  // namespace orvane_module
