// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "tests/engine/engine_fixture.h"

using namespace orvane_module;

namespace orvane_test {
namespace {

using PrepareTest = EngineTest;

// Runs preparation and both checks the way the driver does.
std::string PrepareAndCheck(const std::string& typed, std::int16_t& position) {
    engine.exprText = TrimSpaces(typed);
    engine.errorText.clear();
    PadParentheses();
    StandardiseSpacing();
    position = -1;
    if (engine.exprText.empty()) return engine.exprText;
    CheckCharacters(engine.exprText, position);
    if (engine.errorText.empty()) PreCheckText(engine.exprText);
    return engine.exprText;
}

TEST_F(PrepareTest, StandardisesAndChecksTheText) {
    const struct {
        std::string typed, prepared, error;
    } cases[] = {
        {"int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)",
         "int ( 57 ^ 2.09 ) mod 3 - sin ( 0.1736 + pi / 3 ) + 1 / ( 1 - 1 / 1.067 ^ 23 )", ""},
        {"  2 +\r\n 3  ", "2 + 3", ""},
        {"2*(3+4)", "2* ( 3+4 )", ""},
        {"SQRT <X>", "sqrt <x>", ""},
        {"2 + 3 = 5", "2 + 3 = 5", "Invalid character at position 7"},
        {"2\t+ 3", "2\t+ 3", "Invalid character at position 2"},
        {"\t2", "\t2", "Invalid character at position 1"},
        {")(", ") (", "Syntax - misplaced parenthesis"},
        {"((2)", "( ( 2 )", "Syntax - unbalanced parentheses"},
        {"(5.)", "( 5. )", "Syntax - misplaced decimal point"},
        {"5 + 3.", "5 + 3.", ""},
        {"5 -- 3", "5 -- 3", "Syntax - adjacent signs"},
        {"5 +-3", "5 +-3", "Syntax - adjacent signs"},
        {"5 ++3", "5 ++3", "Syntax - adjacent signs"},
        {"5 - -3", "5 - -3", ""},
        {"5 -+3", "5 -+3", ""},
        // Characters count as the user sees them, also after a multi-byte one.
        {"2 \xC3\x97 3", "2 \xC3\x97 3", "Invalid character at position 3"},
        {"\xC3\xA9", "\xC3\xA9", "Invalid character at position 1"},
        {"\xC3\x89", "\xC3\x89", "Invalid character at position 1"},          // no lower-casing beyond ASCII
        {"1\xC2\xA0+ 2", "1\xC2\xA0+ 2", "Invalid character at position 2"},  // non-breaking space
        {"(2 \xE2\x88\x92 1", "( 2 \xE2\x88\x92 1", "Invalid character at position 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::int16_t position = 0;
        EXPECT_EQ(PrepareAndCheck(c.typed, position), c.prepared);
        EXPECT_EQ(engine.errorText, c.error);
        if (c.error.starts_with("Invalid")) {
            EXPECT_EQ(position, std::stoi(c.error.substr(30)));
        } else {
            EXPECT_EQ(position, 0);
        }
    }
}

TEST_F(PrepareTest, EmptyAfterPreparation) {
    for (const char* typed : {"", " ", "   \r\n  \n", "\r"}) {
        std::int16_t position = 0;
        EXPECT_EQ(PrepareAndCheck(typed, position), "") << typed;
    }
}

TEST_F(PrepareTest, LengthIsCheckedFirstOnTheStandardisedText) {
    std::int16_t position = 0;
    std::string text(500, '1');
    PrepareAndCheck(text, position);
    EXPECT_EQ(engine.errorText, "");
    PrepareAndCheck(text + "(", position);  // 501 with padding trimmed, and unbalanced
    EXPECT_EQ(engine.exprText.size(), 502u);
    EXPECT_EQ(engine.errorText, "Expression too long");
    // An invalid character wins over the length.
    PrepareAndCheck(std::string(600, '1') + ",", position);
    EXPECT_EQ(engine.errorText, "Invalid character at position 601");
}

}  // namespace
}  // namespace orvane_test
