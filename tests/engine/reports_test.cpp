// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "tests/engine/engine_fixture.h"

using namespace orvane_module;

namespace orvane_test {
namespace {

using ReportsTest = EngineTest;

// Built after a longer expression, the list holds the new tokens only.
TEST_F(ReportsTest, TokenListHasFixedColumns) {
    Classify("1 + 2 + 3 + 4");
    BuildTokenList();
    Classify("2 + 3");
    BuildTokenList();
    // Each line is a space, the token number padded to 7 characters, the kind padded to 20, the
    // token and cr. Numbers count from 1, while the slots of the table count from 0.
    EXPECT_EQ(engine.tokenListText, " 1      number              2" + cr + " 2      operator            +" + cr +
                                        " 3      number              3" + cr);
    ShowTokenList();
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].title, "Token List");
    EXPECT_EQ(fake.boxes[0].text, engine.tokenListText);
}

TEST_F(ReportsTest, TokenNumberColumnUpToTwoHundred) {
    std::string text;
    // SplitTokens and ClassifyTokens are called directly, so the unbalanced parentheses do not
    // matter. The space at the end adds no token, which leaves exactly 200.
    for (int i = 0; i < 200; ++i) text += "( ";
    SplitTokens(text);
    ClassifyTokens();
    BuildTokenList();
    const std::string& list = engine.tokenListText;
    // The cr in front ties the match to the start of a line. With two digits the padding shrinks
    // by one, so the kind stays in its column; 200 does the same with three.
    EXPECT_NE(list.find(cr + " 10     bracket             (" + cr), std::string::npos);
    EXPECT_TRUE(list.ends_with(cr + " 200    bracket             (" + cr));
}

TEST_F(ReportsTest, UnrecognisedFirstTokenHasABlankKindColumn) {
    // Without angle brackets x is no variable, so its kind stays TokNone and the column holds 20
    // spaces.
    Classify("x + 1");
    BuildTokenList();
    EXPECT_TRUE(engine.tokenListText.starts_with(" 1      " + std::string(20, ' ') + "x" + cr));
}

TEST_F(ReportsTest, EmptyTokenListSaysNothingToSee) {
    // No list has been built in this test; ShowTokenList writes the stand-by text into
    // tokenListText itself, not just into the box.
    ShowTokenList();
    EXPECT_EQ(engine.tokenListText, "nothing to see");
    EXPECT_EQ(fake.boxes.at(0).text, "nothing to see");
}

TEST_F(ReportsTest, Vocabulary) {
    // The copy is taken before the call to show that the vocabulary box leaves the token list and
    // the result alone.
    const EngineState before = engine;
    ShowVocabulary();
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].title, "Vocabulary");
    const std::string op = "operator" + std::string(12, ' ');
    const std::string cn = "constant" + std::string(12, ' ');
    const std::string fn = "function" + std::string(12, ' ');
    std::string expected;
    for (const char* w : {"+", "-", "*", "/", "\\", "^", "exp", "mod"}) expected.append(op).append(w).append(cr);
    for (const char* w : {"pi", "e"}) expected.append(cn).append(w).append(cr);
    for (const char* w : {"log", "sin", "cos", "tan", "abs", "sqrt", "int"}) expected.append(fn).append(w).append(cr);
    // The last line has no cr after it, unlike the lines before.
    expected += "variable             <x>  <y>  etc." + cr + "parentheses      (   )  as required";
    EXPECT_EQ(fake.boxes[0].text, expected);
    EXPECT_EQ(engine.tokenListText, before.tokenListText);
    EXPECT_EQ(engine.resultText, before.resultText);
}

TEST_F(ReportsTest, ShowTraceEmptiesTheTrace) {
    // A trace line carries its cr in front, so the box text starts with one.
    engine.traceText = cr + "+    1    1    -->  2";
    ShowTrace();
    EXPECT_EQ(fake.boxes.at(0).title, "Trace");
    EXPECT_EQ(fake.boxes.at(0).text, cr + "+    1    1    -->  2");
    EXPECT_EQ(engine.traceText, "");
}

// The main window's Load may come again: the vocabulary stays as it was, and
// so do the requests of the button being handled.
TEST_F(ReportsTest, ASecondInitVocabularyChangesNothing) {
    ShowVocabulary();
    // Both requests are set before the second call, so that an InitVocabulary that reset the whole
    // state would be caught.
    engine.showTokens = true;
    engine.traceOn = true;
    // If this call appended the words again, the second box would be longer than the first.
    InitVocabulary();
    EXPECT_TRUE(engine.showTokens);
    EXPECT_TRUE(engine.traceOn);
    ShowVocabulary();
    ASSERT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(fake.boxes[1].text, fake.boxes[0].text);
}

}  // namespace
}  // namespace orvane_test
