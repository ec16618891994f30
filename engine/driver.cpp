// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver.h"

#include <cstdint>

#include "engine_state.h"
#include "engine_windows.h"
#include "messages.h"
#include "number_text.h"
#include "prepare.h"
#include "reducer.h"
#include "reports.h"
#include "syntax.h"
#include "text_ops.h"
#include "tokens.h"
#include "variables.h"

namespace orvane_module {

namespace {

enum class Outcome : std::uint8_t { EmptyInput, Success, Failure, WindowsClosed };

// The stages in their order; each goes on only while errorText is "".
Outcome RunStages(EngineWindows& w) {
    const std::string typed = w.Text1Text();
    engine.exprText.assign(TrimSpacesView(typed));
    engine.finalResult = 0.0;
    engine.errorText.clear();
    engine.errorToken = 0;
    engine.tokenListText.clear();

    PadParentheses();
    StandardiseSpacing();
    if (engine.exprText.empty()) return Outcome::EmptyInput;

    std::int16_t position = 0;
    CheckCharacters(engine.exprText, position);
    if (!engine.errorText.empty()) {
        // Point at the character in the standardised text, where its
        // position counts; the caret stays away from the expression box.
        engine.refocusInput = false;
        w.SetText2Text(engine.exprText);
        w.SelectInText2(static_cast<std::int16_t>(position - 1), 1);
        return Outcome::Failure;
    }
    PreCheckText(engine.exprText);
    if (!engine.errorText.empty()) return Outcome::Failure;
    SplitTokens(engine.exprText);
    if (!engine.errorText.empty()) return Outcome::Failure;

    // The token list and the rebuilt text are made even when
    // classification reported an error.
    ClassifyTokens();
    BuildTokenList();
    JoinTokens(engine.exprText);
    w.SetText2Text(engine.exprText);
    if (!engine.errorText.empty()) return Outcome::Failure;

    CheckTokenSyntax();
    if (!engine.errorText.empty()) return Outcome::Failure;

    if (engine.varCount > 0) {
        AskVariableValues();
        if (engine.windowsClosed) return Outcome::WindowsClosed;
        if (!engine.errorText.empty()) return Outcome::Failure;
        w.SetText2Text(engine.exprText + BuildWhereClause());
    }

    ComputeResult();
    return engine.errorText.empty() ? Outcome::Success : Outcome::Failure;
}

}  // namespace

void EvaluateExpression() {
    // One evaluation at a time: the state cannot serve a second one started
    // while the first waits for a value.
    if (engine.evaluationRunning || engineWindows == nullptr) return;
    engine.evaluationRunning = true;
    engine.windowsClosed = false;
    EngineWindows& w = *engineWindows;

    engine.refocusInput = true;
    w.SetLabel3Caption("");
    w.SetText2Text("");
    engine.resultText.clear();

    switch (RunStages(w)) {
        case Outcome::EmptyInput:
            w.SetText1Text(std::string(messages::askForExpression));
            w.SelectAllInput();
            break;
        case Outcome::Success:
            engine.resultText = NumberText(engine.finalResult);
            w.ShowResult(engine.resultText);
            w.CaretToEnd();
            if (engine.showTokens) ShowTokenList();
            if (engine.traceOn) ShowTrace();
            break;
        case Outcome::Failure:
            w.ShowResult(engine.errorText);
            if (engine.refocusInput) w.CaretToEnd();
            if (engine.showTokens) ShowTokenList();
            break;
        case Outcome::WindowsClosed: break;
    }
    engine.evaluationRunning = false;
}

}  // namespace orvane_module
