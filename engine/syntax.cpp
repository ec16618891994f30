// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "syntax.h"

#include "engine_state.h"
#include "messages.h"

namespace orvane_module {

namespace {

bool IsOperand(int i) {
    const TokenKind kind = engine.tokenTypes[i];
    return kind == TokNumber || kind == TokConstant || kind == TokVariable;
}
bool IsOperator(int i) { return engine.tokenTypes[i] == TokOperator; }
bool IsFunction(int i) { return engine.tokenTypes[i] == TokFunction; }
bool IsBracket(int i, char bracket) { return engine.tokens[i].size() == 1 && engine.tokens[i][0] == bracket; }

}  // namespace

// One pass over neighbouring tokens notes what it finds; the message is
// chosen afterwards, and names the token marked last.
void CheckTokenSyntax() {
    bool missingArgument = false;
    bool missingOperator = false;
    bool sawOperatorOrFunction = false;
    bool emptyParentheses = false;
    // Counted from 1, as the message gives it; 0 means that no token is marked yet.
    std::int16_t errorPosition = 0;
    if (engine.tokenCount < 1) return;  // the driver never calls it so
    const auto last = static_cast<std::int16_t>(engine.tokenCount - 1);

    for (std::int16_t i = 0; i < last; ++i) {
        const auto mark = [&](int j) { errorPosition = static_cast<std::int16_t>(j + 1); };

        // In 2 ( 3 + 4 ) the 2 meets a bracket with no operator between them, so token 1 is
        // marked.
        if (IsOperand(i) && !IsBracket(i + 1, ')') && !IsOperator(i + 1)) {
            missingOperator = true;
            mark(i);
        }
        // The same gap seen from the other side: in ( 1 + 2 ) 3 * 4 the 3 follows a closing
        // bracket, and token 6 is marked.
        if (i >= 1 && IsOperand(i) && !IsBracket(i - 1, '(') && !IsFunction(i - 1) && !IsOperator(i - 1)) {
            missingOperator = true;
            mark(i);
        }
        if (IsFunction(i)) {
            sawOperatorOrFunction = true;
            if (!IsBracket(i + 1, '(') && !IsOperand(i + 1)) {
                missingArgument = true;
                mark(i);
            }
        }
        if (i >= 1 && IsOperator(i)) {
            sawOperatorOrFunction = true;
            // Once an argument is known to be missing, neither operator test marks again: in 2 + *
            // 3 the + notes it and the * adds nothing.
            if (!IsBracket(i - 1, ')') && !IsOperand(i - 1) && !missingArgument) {
                missingArgument = true;
                mark(i);
            }
            if (!IsBracket(i + 1, '(') && !IsOperand(i + 1) && !IsFunction(i + 1) && !missingArgument) {
                missingArgument = true;
                mark(i);
            }
        }
        // These two marks set no flag; they only move the number to the second of the pair, so 2 +
        // * 3 is reported at token 3.
        if (IsOperand(i) && IsOperand(i + 1)) mark(i + 1);
        if (IsOperator(i) && IsOperator(i + 1)) mark(i + 1);
        if (IsBracket(i, '(') && IsBracket(i + 1, ')')) {
            emptyParentheses = true;
            mark(i + 1);
        }
    }

    // The pass sees the last token only as a neighbour, so an operator or function there is caught
    // here, and its number replaces any earlier mark.
    if (IsOperator(last) || IsFunction(last)) {
        missingArgument = true;
        errorPosition = engine.tokenCount;
    }

    // The order decides which message wins. A lone 5 sets no flag and no mark, and is reported at
    // token 1 as lacking an operator or function; ( ) gets that message too, at token 2, since
    // empty parentheses are tested last.
    const messages::Framed* message = nullptr;
    if (missingArgument) {
        message = &messages::missingArgument;
    } else if (missingOperator) {
        message = &messages::missingOperator;
    } else if (!sawOperatorOrFunction) {
        if (errorPosition == 0) errorPosition = engine.tokenCount;
        message = &messages::missingOperatorOrFunction;
    } else if (emptyParentheses) {
        message = &messages::emptyParentheses;
    }
    if (message != nullptr) {
        engine.errorText = messages::WithStandardNumber(*message, errorPosition);
        engine.errorToken = errorPosition;
    }
}

}  // namespace orvane_module
