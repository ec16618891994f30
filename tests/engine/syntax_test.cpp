// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "tests/engine/engine_fixture.h"
#include "tests/support/named_cases.h"

using namespace orvane_module;

namespace orvane_test {
namespace {

// The text goes straight to Classify without any preparation, so the rows are written already
// standardised, with lower-case words and single spaces between tokens.
struct Syntax : Named {
    std::string tokens, error;
};

class ChecksSyntax : public EngineTest, public ::testing::WithParamInterface<Syntax> {};

TEST_P(ChecksSyntax, FindsTermsInTheWrongPlace) {
    Classify(GetParam().tokens);
    // Classification must leave no message of its own, or the comparison below could judge that
    // message instead of the one from CheckTokenSyntax. ASSERT ends the row at this point.
    ASSERT_EQ(engine.errorText, "");
    CheckTokenSyntax();
    EXPECT_EQ(engine.errorText, GetParam().error);
}

// Token positions count from 1 and include parentheses. Rows lacking any counted operator or
// function name the last token: "( 5 )" gives 3, and "+ 5" gives 2 because its leading operator
// does not count. A missing argument is normally placed at the operator or function that lacks it,
// as in "( 2 + ) * 3" at token 3. A missing operator is placed at the second of two operands, as
// in "2 3" at token 2, but at the operand itself when a group follows, as in "2 ( 3 )" at token 1.
// Accepted rows such as "( 2 + 3 ) 4" record what the check lets pass.
const Syntax syntaxCases[] = {
    {{"no_tokens"}, "", ""},  // the driver never asks, and nothing is found
    {{"lone_number"}, "5", "Missing operator or function at token 1"},
    {{"lone_constant"}, "pi", "Missing operator or function at token 1"},
    {{"lone_variable"}, "<x>", "Missing operator or function at token 1"},
    {{"sum"}, "2 + 3", ""},
    {{"function_of_an_operand"}, "sin 2", ""},
    {{"function_of_a_group"}, "sin ( 2 )", ""},
    {{"two_operands"}, "2 3", "Missing operator at token 2"},
    {{"operand_before_group"}, "2 ( 3 )", "Missing operator at token 1"},
    {{"operand_after_sum"}, "2 + 3 4", "Missing operator at token 4"},
    {{"two_operators"}, "2 + + 3", "Missing argument at token 3"},
    {{"sign_apart_from_its_number"}, "2 * - 3", "Missing argument at token 3"},
    {{"operators_only"}, "+ +", "Missing argument at token 2"},
    {{"operator_last"}, "2 +", "Missing argument at token 2"},
    {{"lone_operator"}, "+", "Missing argument at token 1"},
    {{"lone_function"}, "sin", "Missing argument at token 1"},
    {{"function_of_a_function"}, "sin cos 2", "Missing argument at token 1"},
    {{"operator_after_open_bracket"}, "( + 2 )", "Missing argument at token 2"},
    {{"leading_operator_not_counted"}, "+ 5", "Missing operator or function at token 2"},
    {{"leading_operator_passes"}, "- 5 + 2", ""},
    {{"group_without_operator"}, "( 5 )", "Missing operator or function at token 3"},
    {{"empty_parentheses_alone"}, "( )", "Missing operator or function at token 2"},
    {{"empty_parentheses"}, "2 + ( )", "Empty parentheses at token 4"},
    {{"function_of_empty_parentheses"}, "sin ( )", "Empty parentheses at token 3"},
    {{"operand_after_group"}, "( 2 + 3 ) 4", ""},
    {{"operand_after_group_then_more"}, "( 2 + 3 ) 4 + 1", "Missing operator at token 6"},
    {{"operator_before_closing_bracket"}, "( 2 + ) * 3", "Missing argument at token 3"},
    {{"groups_side_by_side"}, "( 2 + 3 ) ( 4 )", ""},
    {{"sample"}, "int ( 57 ^ 2.09 ) mod 3 - sin ( 0.1736 + pi / 3 ) + 1 / ( 1 - 1 / 1.067 ^ 23 )", ""},
    // The mark of a later finding moves the position of an earlier message.
    {{"later_mark_moves_the_position"}, "2 + + 3 4", "Missing argument at token 5"},
    {{"last_token_marks_last"}, "sin 2 3 +", "Missing argument at token 4"},
};

INSTANTIATE_TEST_SUITE_P(Tokens, ChecksSyntax, ::testing::ValuesIn(syntaxCases), RowName());

}  // namespace
}  // namespace orvane_test
