// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables.h"

#include "engine_state.h"
#include "engine_windows.h"
#include "messages.h"
#include "number_text.h"
#include "text_ops.h"

namespace orvane_module {

// One question per variable, in the order of first appearance. A missing
// answer does not end the questions: the remaining values are still asked
// for and stored, and the evaluation then stops with the message.
void AskVariableValues() {
    EngineWindows& dialog = *engineWindows;
    for (std::int16_t i = 0; i < engine.varCount; ++i) {
        engine.askedVariable = i;
        dialog.SetDialogPrompt("enter a value for " + UpperAscii(engine.varNames[i]));
        dialog.SetDialogEntry(engine.varValues[i] != 0 ? NumberText(engine.varValues[i]) : "");
        dialog.SetDialogError("");
        engine.dialogReply.clear();
        dialog.ShowDialog();
        dialog.DialogCaretToEnd();
        if (!dialog.WaitWhileDialogVisible()) {
            engine.windowsClosed = true;
            engine.errorText = messages::missingVariableValue;
            return;
        }
        // Only a number is a value: IsNumber refuses noValueReply, and the ""
        // of a dialog that vanished without an answer.
        if (IsNumber(engine.dialogReply)) {
            engine.varValues[i] = ParseNumber(engine.dialogReply);
        } else {
            engine.errorText = messages::missingVariableValue;
        }
    }
}

bool IsAcceptableValue(std::string_view entry) {
    const std::string_view trimmed = TrimSpacesView(entry);
    return !trimmed.empty() && IsNumber(trimmed);
}

std::string BuildWhereClause() {
    std::string text(crText);
    text.append(lfText).append("where");
    for (std::int16_t i = 0; i < engine.varCount; ++i) {
        text += "    " + engine.varNames[i] + " = " + NumberText(engine.varValues[i]);
    }
    return text;
}

}  // namespace orvane_module
