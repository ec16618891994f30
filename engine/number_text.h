// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers as text: the engine keeps every number in its tables as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane_module {

// True when the text is a usable number: only "0123456789.+-", holds a "0"
// or reads as non-zero, and its value is in range.
bool IsNumber(std::string_view text);

// The value of the number at the start of the text; 0 when there is none.
// Overflow gives plus or minus infinity; underflow the nearest real.
double ParseNumber(std::string_view text);

// The standard number-to-text conversion: a space before a number that is
// not negative, 15 significant digits, no digit before the point below 1.
std::string StandardText(double value);
std::string StandardText(std::int32_t value);

// The display form: StandardText trimmed, with a "0" before a leading point.
std::string NumberText(double value);
// The same written into `out`, whose storage is kept: a token rewritten in
// place needs no allocation.
void WriteNumberText(double value, std::string& out);

// Up to 15 digits and no leading zero: a whole number that IsNumber accepts
// and that NumberText of its value writes exactly as it stands.
bool IsPlainWhole(std::string_view text);

// Finite, and its NumberText reads back as a finite real.
bool InRange(double value);

}  // namespace orvane_module
