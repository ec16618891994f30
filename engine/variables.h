// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of the variables, asked for through the value dialog.
#pragma once

#include <string>

namespace orvane_module {

void AskVariableValues();
std::string BuildWhereClause();

}  // namespace orvane_module
