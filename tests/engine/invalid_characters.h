// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Characters that may not stand in an expression, as users type and paste
// them: the one table of them for the engine's tests. The preparation test
// checks the standardised text and the position handed back; the driver test
// checks what the evaluation shows.
#pragma once

#include <string>

#include "tests/support/named_cases.h"

namespace orvane_test {

struct InvalidCharacter : Named {
    std::string typed;
    std::string standardised;  // what Text2 shows, the refused character selected
    int position = 0;          // 1-based, in the standardised text; the message names it
};

// Every character before the refused one is ASCII, so the position counts
// characters as the user sees them, also when the refused one takes several
// bytes.
inline const InvalidCharacter invalidCharacters[] = {
    {{"equals_sign"}, "2 + 3 = 5", "2 + 3 = 5", 7},
    {{"comma"}, "2,5 + 1", "2,5 + 1", 2},
    {{"comma_in_a_group"}, "2*(3,5)", "2* ( 3,5 )", 7},
    {{"after_a_variable"}, "<x> + 1,5", "<x> + 1,5", 8},
    {{"tab_is_no_separator"}, "2\t+ 3", "2\t+ 3", 2},
    {{"tab_first"}, "\t2", "\t2", 1},
    {{"nul"}, std::string("1 + \0 2", 7), std::string("1 + \0 2", 7), 5},
    {{"bell"}, "1 +\a 2", "1 +\a 2", 4},
    {{"accented_letter"}, "caf\xC3\xA9 + 1", "caf\xC3\xA9 + 1", 4},
    {{"no_lower_casing_beyond_ascii"}, "\xC3\x89", "\xC3\x89", 1},
    {{"multiplication_sign"}, "2 \xC3\x97 3", "2 \xC3\x97 3", 3},
    {{"division_sign"}, "6 \xC3\xB7 3", "6 \xC3\xB7 3", 3},
    {{"minus_sign"}, "(2 \xE2\x88\x92 1", "( 2 \xE2\x88\x92 1", 5},
    {{"superscript_two"}, "2\xC2\xB2 + 1", "2\xC2\xB2 + 1", 2},
    {{"non_breaking_space"}, "1\xC2\xA0+ 2", "1\xC2\xA0+ 2", 2},
    {{"outside_the_basic_plane"}, "2 \xF0\x9F\x98\x80 3", "2 \xF0\x9F\x98\x80 3", 3},
};

// The message the evaluation shows for one of them.
inline std::string InvalidCharacterMessage(const InvalidCharacter& row) {
    return "Invalid character at position " + std::to_string(row.position);
}

}  // namespace orvane_test
