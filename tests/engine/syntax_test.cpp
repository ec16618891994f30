// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "tests/engine/engine_fixture.h"

using namespace orvane_module;

namespace orvane_test {
namespace {

using SyntaxTest = EngineTest;

TEST_F(SyntaxTest, FindsTermsInTheWrongPlace) {
    const struct {
        const char* tokens;
        const char* error;
    } cases[] = {
        {"5", "Missing operator or function at token 1"},
        {"pi", "Missing operator or function at token 1"},
        {"<x>", "Missing operator or function at token 1"},
        {"2 + 3", ""},
        {"sin 2", ""},
        {"sin ( 2 )", ""},
        {"2 3", "Missing operator at token 2"},
        {"2 ( 3 )", "Missing operator at token 1"},
        {"2 + 3 4", "Missing operator at token 4"},
        {"2 + + 3", "Missing argument at token 3"},
        {"2 * - 3", "Missing argument at token 3"},
        {"+ +", "Missing argument at token 2"},
        {"2 +", "Missing argument at token 2"},
        {"+", "Missing argument at token 1"},
        {"sin", "Missing argument at token 1"},
        {"sin cos 2", "Missing argument at token 1"},
        {"( + 2 )", "Missing argument at token 2"},
        {"+ 5", "Missing operator or function at token 2"},
        {"- 5 + 2", ""},
        {"( 5 )", "Missing operator or function at token 3"},
        {"( )", "Missing operator or function at token 2"},
        {"2 + ( )", "Empty parentheses at token 4"},
        {"sin ( )", "Empty parentheses at token 3"},
        {"( 2 + 3 ) 4", ""},
        {"( 2 + 3 ) ( 4 )", ""},
        {"int ( 57 ^ 2.09 ) mod 3 - sin ( 0.1736 + pi / 3 ) + 1 / ( 1 - 1 / 1.067 ^ 23 )", ""},
        // The mark of a later finding moves the position of an earlier message.
        {"2 + + 3 4", "Missing argument at token 5"},
        {"sin 2 3 +", "Missing argument at token 4"},
    };
    for (const auto& c : cases) {
        engine.errorText.clear();
        Classify(c.tokens);
        ASSERT_EQ(engine.errorText, "") << c.tokens;
        CheckTokenSyntax();
        EXPECT_EQ(engine.errorText, c.error) << c.tokens;
    }
}

}  // namespace
}  // namespace orvane_test
