// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/support/named_cases.h"

using namespace orvane_module;

namespace orvane_test {
namespace {

using ReducerTest = EngineTest;

// The order of the operations as the trace shows it: the leftmost of the
// deepest groups first, sought afresh after each group; a group of one
// number taking no operation; each step working on the table that the step
// before closed up.
struct Reduction : Named {
    std::string expression;
    std::vector<std::string> steps;  // the trace lines
    std::string result;
};

class ReducesInOrder : public EngineTest, public ::testing::WithParamInterface<Reduction> {};

TEST_P(ReducesInOrder, AsTheTraceShows) {
    EvaluateWith(&EngineState::traceOn, GetParam().expression);
    EXPECT_EQ(engine.resultText, GetParam().result);
    std::string trace;
    for (const std::string& step : GetParam().steps) trace += cr + step;
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, trace);
}

const Reduction reductions[] = {
    {{"left_group_first"},
     "(1 + 2) * (3 + 4)",
     {"+    1    2    -->  3", "+    3    4    -->  7", "*    3    7    -->  21"},
     "21"},
    {{"deeper_group_first"},
     "(1 + 2) * ((3 + 4) - 1)",
     {"+    3    4    -->  7", "+    1    2    -->  3", "-    7    1    -->  6", "*    3    6    -->  18"},
     "18"},
    {{"deepest_then_leftmost"},
     "(1 + 1) + ((2 + 2) + 3) + ((4 + 4))",
     {"+    2    2    -->  4", "+    4    4    -->  8", "+    1    1    -->  2", "+    4    3    -->  7",
      "+    2    7    -->  9", "+    9    8    -->  17"},
     "17"},
    {{"groups_of_one_number"}, "((2)) * (3)", {"*    2    3    -->  6"}, "6"},
    {{"closed_up_after_each_step"},
     "1 + 2 * 3 - 4 / 2",
     {"*    2    3    -->  6", "/    4    2    -->  2", "+    1    6    -->  7", "-    7    2    -->  5"},
     "5"},
};

INSTANTIATE_TEST_SUITE_P(Groups, ReducesInOrder, ::testing::ValuesIn(reductions), RowName());

// A function with its argument at the end of a full table: the operation
// reads slot 200, which must hold "" and no kind.
TEST_F(ReducerTest, FunctionAtTheEndOfAFullTable) {
    std::string text = "1";
    for (int i = 0; i < 98; ++i) text += " + 1";
    text += " + sin 2";
    Evaluate(text);
    EXPECT_EQ(engine.errorText, "");
    EXPECT_EQ(engine.resultText, "99.9092974268257");
}

// Every stage reads the table up to tokenCount only. A slot past the end
// that still held an earlier token (a stage that forgot to empty it) must
// change neither the result nor the rebuilt text.
struct StaleSlot : Named {
    std::string token;
    TokenKind kind = TokNone;
};

class SlotPastTheEnd : public EngineTest, public ::testing::WithParamInterface<StaleSlot> {};

TEST_P(SlotPastTheEnd, IsNeverRead) {
    Classify("1 + 2");
    engine.tokens[3] = GetParam().token;
    engine.tokenTypes[3] = GetParam().kind;
    std::string joined;
    JoinTokens(joined);
    EXPECT_EQ(joined, "1 + 2");
    ComputeResult();
    EXPECT_EQ(engine.errorText, "");
    EXPECT_EQ(engine.finalResult, 3);
}

const StaleSlot staleSlots[] = {
    {{"constant"}, "tau", TokConstant},
    {{"variable"}, "<q>", TokVariable},
    {{"opening_parenthesis"}, "(", TokBracket},
};

INSTANTIATE_TEST_SUITE_P(Stale, SlotPastTheEnd, ::testing::ValuesIn(staleSlots), RowName());

// Messages that guard the consistency of the table: no text that passes the
// checks reaches them, so each row classifies a text and then spoils the
// table by hand; `after` checks what the reducer left.
struct Guard : Named {
    std::string expression;
    void (*spoil)();
    std::string message;
    void (*after)() = [] {};
};

class GuardMessage : public EngineTest, public ::testing::WithParamInterface<Guard> {};

TEST_P(GuardMessage, StopsTheComputation) {
    Classify(GetParam().expression);
    GetParam().spoil();
    ComputeResult();
    EXPECT_EQ(engine.errorText, GetParam().message);
    GetParam().after();
}

const Guard guards[] = {
    {{"unrecognised_constant"},
     "pi + e + <x>",
     [] {
         engine.tokens[0] = "tau";
         engine.tokens[2] = "phi";
     },
     "Unrecognised constant (tau)",                          // the first stops the scan
     [] { EXPECT_EQ(engine.tokenTypes[4], TokVariable); }},  // and the computation
    {{"unknown_variable"},
     "<x> + <y>",
     [] { engine.varCount = 1; },
     "Logic error (5)",
     [] {
         EXPECT_EQ(engine.tokenTypes[0], TokNumber);  // the scan went on past the error
         EXPECT_EQ(engine.tokenTypes[2], TokVariable);
     }},
    {{"group_without_end"},
     "( 1 + 2",
     [] {},
     "Logic error (1)",
     [] { EXPECT_EQ(engine.tokenCount, 4); }},  // the table as it stood
    {{"unknown_operator"}, "1 + 2", [] { engine.tokens[1] = "%"; }, "Logic error (2)"},
    {{"unknown_operator_in_a_shortened_group"},
     "2 * 3 + 4",
     [] { engine.tokens[3] = "%"; },  // met once the first step has shortened the group
     "Logic error (2)",
     [] { EXPECT_EQ(engine.tokens[0], "6"); }},
    {{"unknown_function"},
     "sin 2",
     [] {
         engine.tokens[0] = "cot";
         engine.traceOn = true;
     },
     "Logic error (3)",
     [] { EXPECT_EQ(engine.traceText, cr + "cot   2   --> 0"); }},
    {{"nothing_to_apply"},
     "2 + 3",
     [] {
         engine.tokenTypes[0] = TokBracket;
         engine.finalResult = 7;
         engine.traceOn = true;
     },
     "Logic error (4)",
     [] {
         EXPECT_EQ(engine.traceText, "");
         EXPECT_EQ(engine.finalResult, 0);
     }},
    {{"operand_after_operand"},
     "2 + 3",
     [] { engine.tokenTypes[1] = TokNumber; },  // an operand after an operand, and no function
     "Logic error (4)"},
};

INSTANTIATE_TEST_SUITE_P(Guards, GuardMessage, ::testing::ValuesIn(guards), RowName());

// An operation chosen by an earlier step, or an earlier evaluation, is
// never applied again when nothing can be chosen.
TEST_F(ReducerTest, NothingChosenAppliesNothing) {
    Evaluate("2 + 3");
    EvaluateWith(&EngineState::traceOn, "sin 2 + ((1) (2))");
    EXPECT_EQ(engine.errorText, "Logic error (4)");
    EXPECT_EQ(engine.traceText, "");
}

}  // namespace
}  // namespace orvane_test
