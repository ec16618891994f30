// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

using namespace orvane_module;

namespace orvane_test {
namespace {

using TokensTest = EngineTest;

// The separator goes in front of each word but the first, so the text neither starts nor ends with
// a space: three times "1" gives "1 1 1", and zero times gives "".
std::string Repeat(const std::string& word, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += (i ? " " : "") + word;
    return text;
}

TEST_F(TokensTest, ClassifiesTheWorkedExample) {
    // Numbers are rewritten in the table, 2.50 as 2.5 and .5 as 0.5, so the text joined at the end
    // differs from the text given. The variable appears twice but is registered once.
    Classify("sin ( <x> + 2.50 ) / .5 - <x> mod pi");
    const std::vector<std::pair<std::string, TokenKind>> expected = {
        {"sin", TokFunction}, {"(", TokBracket},    {"<x>", TokVariable}, {"+", TokOperator},
        {"2.5", TokNumber},   {")", TokBracket},    {"/", TokOperator},   {"0.5", TokNumber},
        {"-", TokOperator},   {"<x>", TokVariable}, {"mod", TokOperator}, {"pi", TokConstant},
    };
    ASSERT_EQ(engine.tokenCount, 12);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(engine.tokens[i], expected[i].first) << i;
        EXPECT_EQ(engine.tokenTypes[i], expected[i].second) << i;
    }
    EXPECT_EQ(engine.varCount, 1);
    EXPECT_EQ(engine.varNames[0], "<x>");
    EXPECT_EQ(engine.errorText, "");
    // The old content shows that JoinTokens replaces its argument and does not append to it.
    std::string joined = "junk";
    JoinTokens(joined);
    EXPECT_EQ(joined, "sin ( <x> + 2.5 ) / 0.5 - <x> mod pi");
}

TEST_F(TokensTest, KindsAndNumberForms) {
    // Ten words give ten tokens, because the text is split at spaces alone: "-" by itself is an
    // operator, "-3" is one number, and "5-3" is a single token that the table keeps as 5.
    Classify("e exp mod - -3 007 5-3 .5 + 2.50");
    const TokenKind kinds[] = {TokConstant, TokOperator, TokOperator, TokOperator, TokNumber,
                               TokNumber,   TokNumber,   TokNumber,   TokOperator, TokNumber};
    const char* texts[] = {"e", "exp", "mod", "-", "-3", "7", "5", "0.5", "+", "2.5"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(engine.tokenTypes[i], kinds[i]) << i;
        EXPECT_EQ(engine.tokens[i], texts[i]) << i;
    }
}

// After a longer table, the text rebuilt from the tokens is the new text
// alone, in single spaces.
TEST_F(TokensTest, SplittingIgnoresExtraSpacesAndReplacesALongerTable) {
    Classify(Repeat("1", 20));
    SplitTokens("  a   b c  ");
    EXPECT_EQ(engine.tokenCount, 3);
    std::string joined;
    JoinTokens(joined);
    EXPECT_EQ(joined, "a b c");
    // Slot 0 held a number from the longer table, so splitting has to reset the kinds as well as
    // the texts.
    EXPECT_EQ(engine.tokenTypes[0], TokNone);  // not classified yet
    SplitTokens("");
    EXPECT_EQ(engine.tokenCount, 0);
    JoinTokens(joined);
    EXPECT_EQ(joined, "");
}

TEST_F(TokensTest, AtMostTwoHundredTokens) {
    SplitTokens(Repeat("1", 200));
    EXPECT_EQ(engine.errorText, "");
    EXPECT_EQ(engine.tokenCount, 200);

    // The 199 words and "last" fill the table; "last2" would be token 201. It is dropped with a
    // message, and the 200 tokens before it stay.
    SplitTokens(Repeat("x", 199) + " last last2");
    EXPECT_EQ(engine.errorText, "Too many terms in expression");
    EXPECT_EQ(engine.tokenCount, 200);
    EXPECT_EQ(engine.tokens[199], "last");
    EXPECT_EQ(engine.tokenTypes[199], TokNone);
}

TEST_F(TokensTest, VariablesAreRegisteredOnceInOrderOfAppearance) {
    Classify("<c> + <d> + <e>");
    // An expression without variables must empty the names left by the one before, not just set
    // the count to 0.
    Classify("1 + 1");
    EXPECT_EQ(engine.varCount, 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(engine.varNames[k], "") << k;

    // The three uses of <b> share one entry, and the names keep the order in which they are met,
    // not the order of the alphabet.
    Classify("<b> + <a> * <b> - <b>");
    EXPECT_EQ(engine.varCount, 2);
    EXPECT_EQ(engine.varNames[0], "<b>");
    EXPECT_EQ(engine.varNames[1], "<a>");
    EXPECT_EQ(engine.varNames[2], "");
}

// A variable is one letter between angle brackets, lower-cased before it
// gets here: <a> to <z>, and nothing else.
TEST_F(TokensTest, EveryLetterNamesAVariable) {
    // Each Classify starts a new list of variables. If the names added up over the loop, the
    // eleventh letter would go over the limit of ten and leave a message for the check after it.
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string name = std::string("<") + c + ">";
        Classify(name + " + 1");
        EXPECT_EQ(engine.tokenTypes[0], TokVariable) << name;
        EXPECT_EQ(engine.varNames[0], name);
    }
    ASSERT_EQ(engine.errorText, "");
    // An empty pair, two letters and a capital all fail. They are tokens 1, 3 and 5, in slots 0, 2
    // and 4, and the message names the first.
    Classify("<> + <ab> + <A>");
    EXPECT_EQ(engine.errorText, "Token 1 is not recognised");
    EXPECT_EQ(engine.tokenTypes[2], TokNone);
    EXPECT_EQ(engine.tokenTypes[4], TokNone);
    EXPECT_EQ(engine.varCount, 0);
}

TEST_F(TokensTest, TenVariablesPassTheEleventhStops) {
    const std::string ten = "<a> + <b> + <c> + <d> + <e> + <f> + <g> + <h> + <i> + <j>";
    Classify(ten);
    EXPECT_EQ(engine.errorText, "");
    EXPECT_EQ(engine.varCount, 10);

    // Ten variables and nine operators are 19 tokens, so <k> is token 21, in slot 20. It gets its
    // kind before the list is found full, and the scan stops there, which leaves the + after it
    // without a kind.
    Classify(ten + " + <k> + 1");
    EXPECT_EQ(engine.errorText, "Too many variables   (Token 21)");
    EXPECT_EQ(engine.varCount, 10);
    EXPECT_EQ(engine.tokenTypes[20], TokVariable);
    EXPECT_EQ(engine.tokenTypes[21], TokNone);  // not reached
    EXPECT_EQ(engine.varNames[10], "");
}

TEST_F(TokensTest, OnlyTheFirstUnrecognisedTokenIsNamed) {
    // An unrecognised token does not stop the scan: <y> after it is still classified and
    // registered.
    Classify("2 + x * <y>");
    EXPECT_EQ(engine.errorText, "Token 3 is not recognised");
    EXPECT_EQ(engine.tokenTypes[2], TokNone);
    EXPECT_EQ(engine.tokenTypes[4], TokVariable);
    EXPECT_EQ(engine.varCount, 1);

    // Cleared by hand, so that the message checked next can come from the next text alone.
    engine.errorText.clear();
    Classify("x <xy> <1> 1.50");
    EXPECT_EQ(engine.errorText, "Token 1 is not recognised");
    EXPECT_EQ(engine.tokens[3], "1.5");  // classification went on

    engine.errorText.clear();
    // Here the full list of variables does replace the earlier message about x. With x as token 1
    // and <a> as token 3, the eleventh variable is token 23.
    Classify("x + <a> + <b> + <c> + <d> + <e> + <f> + <g> + <h> + <i> + <j> + <k>");
    EXPECT_EQ(engine.errorText, "Too many variables   (Token 23)");
}

TEST_F(TokensTest, NumbersOutOfRangeAreNotRecognised) {
    // Four hundred nines are close to 1E+400, beyond the largest double of about 1.8E+308, so the
    // token gets no kind although it is all digits.
    Classify("1 + " + std::string(400, '9'));
    EXPECT_EQ(engine.errorText, "Token 3 is not recognised");
}

TEST_F(TokensTest, AnEmptyTokenIsALogicError) {
    SplitTokens("1 + 2");
    // Splitting drops extra spaces and so makes no empty token; the slot is emptied by hand
    // between the two steps. The number in this message is the slot, counted from 0, and the scan
    // stops there.
    engine.tokens[1].clear();
    ClassifyTokens();
    EXPECT_EQ(engine.errorText, "Logic Error - empty token (1)");
    EXPECT_EQ(engine.tokenTypes[0], TokNumber);
    EXPECT_EQ(engine.tokenTypes[2], TokNone);
}

TEST_F(TokensTest, JoiningNoTokensGivesEmptyText) {
    SplitTokens("");
    // The old text must go even when there is no token to put in its place.
    std::string text = "old";
    JoinTokens(text);
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace orvane_test
