// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Input preparation and the checks on the prepared text.
#pragma once

#include <cstdint>
#include <string>

namespace orvane_module {

void PadParentheses();
void StandardiseSpacing();
void CheckCharacters(const std::string& text, std::int16_t& position);
void PreCheckText(const std::string& text);

}  // namespace orvane_module
