// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/invalid_characters.h"
#include "tests/support/named_cases.h"

using namespace orvane_module;

namespace orvane_test {
namespace {

using PrepareTest = EngineTest;

// Runs preparation and both checks the way the driver does.
std::string PrepareAndCheck(const std::string& typed, std::int16_t& position) {
    // The message has to be cleared here because the last check runs only while errorText is
    // empty. A message left from an earlier call on the same engine would silently skip
    // PreCheckText.
    engine.exprText = TrimSpaces(typed);
    engine.errorText.clear();
    PadParentheses();
    StandardiseSpacing();
    // No check reports -1 in these tests, so a caller that finds 0 knows CheckCharacters wrote it.
    // Text that prepares to nothing returns before the checks and leaves -1 behind.
    position = -1;
    if (engine.exprText.empty()) return engine.exprText;
    CheckCharacters(engine.exprText, position);
    // A refused character keeps its own message, since the parenthesis, point and sign checks are
    // not reached after it.
    if (engine.errorText.empty()) PreCheckText(engine.exprText);
    return engine.exprText;
}

struct Preparation : Named {
    std::string typed, prepared, error;
};

class Prepares : public EngineTest, public ::testing::WithParamInterface<Preparation> {};

TEST_P(Prepares, StandardisesAndChecksTheText) {
    const Preparation& c = GetParam();
    std::int16_t position = 0;
    EXPECT_EQ(PrepareAndCheck(c.typed, position), c.prepared);
    EXPECT_EQ(engine.errorText, c.error);
    // Position 0 means that each character was accepted. Rows with a syntax message expect 0 too,
    // because those faults are reported without a character position.
    EXPECT_EQ(position, 0);
}

// A decimal point is refused when a space follows it, so "(5.)" fails once padding has turned it
// into "( 5. )", while "5 + 3." passes with its point at the very end. Of the touching signs,
// "--", "+-" and "++" are refused but "-+" is accepted, and a space between two signs lets them
// through.
const Preparation preparations[] = {
    {{"sample"},
     "int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)",
     "int ( 57 ^ 2.09 ) mod 3 - sin ( 0.1736 + pi / 3 ) + 1 / ( 1 - 1 / 1.067 ^ 23 )",
     ""},
    {{"line_breaks_and_runs_of_spaces"}, "  2 +\r\n 3  ", "2 + 3", ""},
    {{"only_parentheses_padded"}, "2*(3+4)", "2* ( 3+4 )", ""},
    {{"lower_cased"}, "SQRT <X>", "sqrt <x>", ""},
    {{"last_letter_lower_cased"}, "<Z>", "<z>", ""},
    {{"misplaced_parenthesis"}, ")(", ") (", "Syntax - misplaced parenthesis"},
    {{"unbalanced_parentheses"}, "((2)", "( ( 2 )", "Syntax - unbalanced parentheses"},
    {{"misplaced_decimal_point"}, "(5.)", "( 5. )", "Syntax - misplaced decimal point"},
    {{"point_at_the_end"}, "5 + 3.", "5 + 3.", ""},
    {{"two_minus_signs"}, "5 -- 3", "5 -- 3", "Syntax - adjacent signs"},
    {{"plus_minus"}, "5 +-3", "5 +-3", "Syntax - adjacent signs"},
    {{"two_plus_signs"}, "5 ++3", "5 ++3", "Syntax - adjacent signs"},
    {{"signs_apart"}, "5 - -3", "5 - -3", ""},
    {{"minus_plus"}, "5 -+3", "5 -+3", ""},
    // The first check that fails names the fault, whatever follows.
    {{"misplaced_parenthesis_first"}, ")5 -- 3(", ") 5 -- 3 (", "Syntax - misplaced parenthesis"},
    {{"unbalanced_parentheses_first"}, "(5 -- 3", "( 5 -- 3", "Syntax - unbalanced parentheses"},
    {{"misplaced_decimal_point_first"}, "5. + 3 -- 1", "5. + 3 -- 1", "Syntax - misplaced decimal point"},
};

INSTANTIATE_TEST_SUITE_P(Texts, Prepares, ::testing::ValuesIn(preparations), RowName());

class RefusesACharacter : public EngineTest, public ::testing::WithParamInterface<InvalidCharacter> {};

TEST_P(RefusesACharacter, AndHandsBackItsPositionInTheStandardisedText) {
    const InvalidCharacter& c = GetParam();
    std::int16_t position = 0;
    EXPECT_EQ(PrepareAndCheck(c.typed, position), c.standardised);
    EXPECT_EQ(engine.errorText, InvalidCharacterMessage(c));
    // The position counts from 1 in the standardised text, so padding and removed spaces before
    // the character shift it away from where it was typed.
    EXPECT_EQ(position, c.position);
}

INSTANTIATE_TEST_SUITE_P(InvalidCharacters, RefusesACharacter, ::testing::ValuesIn(invalidCharacters), RowName());

// Every byte alone: the characters of the language pass, each of the others
// is refused at position 1.
TEST_F(PrepareTest, AcceptsTheCharactersOfTheLanguageAndNoOther) {
    // Upper-case letters are missing because this test calls CheckCharacters directly, without the
    // preparation that lower-cases the text.
    const std::string language = "abcdefghijklmnopqrstuvwxyz0123456789.+-*/\\^()<> ";
    for (int code = 0; code < 256; ++code) {
        // Building the string from a count and a character keeps code 0 as a real one-byte text. A
        // C string would end there and be empty.
        const std::string text(1, static_cast<char>(code));
        const bool allowed = language.find(text) != std::string::npos;
        std::int16_t position = -1;
        engine.errorText.clear();
        CheckCharacters(text, position);
        EXPECT_EQ(position, allowed ? 0 : 1) << "code " << code;
        EXPECT_EQ(engine.errorText, allowed ? "" : "Invalid character at position 1") << "code " << code;
    }
}

TEST_F(PrepareTest, EmptyAfterPreparation) {
    for (const char* typed : {"", " ", "   \r\n  \n", "\r"}) {
        std::int16_t position = 0;
        EXPECT_EQ(PrepareAndCheck(typed, position), "") << typed;
    }
}

TEST_F(PrepareTest, AnInvalidCharacterWinsOverTheLengthAndTheLengthOverTheParentheses) {
    std::int16_t position = 0;
    // Exactly 500 characters is still accepted, which pins the longest length this test allows
    // through.
    std::string text(500, '1');
    PrepareAndCheck(text, position);
    EXPECT_EQ(engine.errorText, "");
    PrepareAndCheck(text + "(", position);  // 502 with the padding trimmed, and unbalanced
    EXPECT_EQ(engine.exprText.size(), 502u);
    EXPECT_EQ(engine.errorText, "Expression too long");
    // An invalid character wins over the length.
    PrepareAndCheck(std::string(600, '1') + ",", position);
    // The comma is character 601 of a text that is also too long, so only the order of the checks
    // decides which message appears.
    EXPECT_EQ(engine.errorText, "Invalid character at position 601");
}

}  // namespace
}  // namespace orvane_test
