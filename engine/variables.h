// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of the variables, asked for through the value dialog. A
// missing value does not end the questions; the program ending during the
// wait does, and sets windowsClosed.
#pragma once

#include <string>
#include <string_view>

namespace orvane_module {

// Sets varValues 0..varCount-1 from the dialog's dialogReply; a reply that is no number keeps its slot, sets errorText.
// askedVariable names the slot asked for during each question.
void AskVariableValues();
// Whether the value dialog takes an entry, once trimmed of its spaces, as a
// value: it is a number. The dialog, the terminal's question and --set ask
// this alone.
bool IsAcceptableValue(std::string_view entry);
// The "where" line of varNames and varValues, after CR LF; reads only.
std::string BuildWhereClause();

}  // namespace orvane_module
