// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small text routines of the engine. Only the space character is trimmed and
// only ASCII letters change case: the expression language is ASCII.
#pragma once

#include <string>
#include <string_view>

namespace orvane_module {

// The text without its leading and trailing spaces, as a view into it or as a copy.
std::string_view TrimSpacesView(std::string_view text);
std::string TrimSpaces(std::string_view text);
// The text with a to z raised; every other character as it is.
std::string UpperAscii(std::string_view text);

}  // namespace orvane_module
