// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole evaluation of the expression box.
#pragma once

namespace orvane_module {

// Runs the stages on Text1 while errorText is "", then shows the result or the message, and the reports asked for.
void EvaluateExpression();

}  // namespace orvane_module
