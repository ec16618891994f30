// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of the variables, asked for through the value dialog. A
// missing value does not end the questions; the program ending during the
// wait does, and sets windowsClosed.
#pragma once

#include <string>

namespace orvane_module {

// Sets varValues 0..varCount-1 from the dialog's dialogReply; a reply that is no number keeps its slot, sets errorText.
void AskVariableValues();
// The "where" line of varNames and varValues, after CR LF; reads only.
std::string BuildWhereClause();

}  // namespace orvane_module
