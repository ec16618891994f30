// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole evaluation of the expression box.
#pragma once

namespace orvane_module {

void EvaluateExpression();

}  // namespace orvane_module
