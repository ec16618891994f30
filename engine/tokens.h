// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The token table: splitting, classifying, joining.
#pragma once

#include <string>

namespace orvane_module {

void SplitTokens(const std::string& text);
void ClassifyTokens();
void JoinTokens(std::string& text);

}  // namespace orvane_module
