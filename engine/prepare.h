// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Input preparation and the checks on the prepared text. Only the two
// checks set errorText, each at the first fault it meets.
#pragma once

#include <cstdint>
#include <string>

namespace orvane_module {

// Rewrites exprText with a space on both sides of every "(" and ")".
void PadParentheses();
// Rewrites exprText lower-cased, every run of spaces, CR and LF made one space, and trimmed.
void StandardiseSpacing();
// Sets position to the 1-based place of text's first refused character, or 0; errorText names that place.
void CheckCharacters(const std::string& text, std::int16_t& position);
// Reads text; errorText at the first check that fails: length, parentheses, decimal point, adjacent signs.
void PreCheckText(const std::string& text);

}  // namespace orvane_module
