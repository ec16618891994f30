// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/invalid_characters.h"
#include "tests/support/named_cases.h"

using namespace orvane_module;

namespace orvane_test {
namespace {

using DriverTest = EngineTest;

// The mixed case and the uneven spacing are part of the input: sampleStandard is what Text2 must
// show for it, in lower case with one space between tokens. The value can be followed by hand: 57
// ^ 2.09 is 4674.96..., int makes it 4674, and 4674 mod 3 is 0, which leaves 0 - 0.939... +
// 1.290... = 0.350...
const std::string sample = "int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)";
const std::string sampleStandard = "int ( 57 ^ 2.09 ) mod 3 - sin ( 0.1736 + pi / 3 ) + 1 / ( 1 - 1 / 1.067 ^ 23 )";
const std::string sampleResult = "0.350980360306356";

// Splits at carriage returns alone. A closing return adds no empty line at the end, but a leading
// one gives an empty first line: "\ra\rb" becomes "", "a", "b". The token list ends with a return
// and the trace begins with one, so the expected counts below rest on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line, '\r')) lines.push_back(line);
    return lines;
}

// A text typed and the message it is refused with.
struct Refusal : Named {
    std::string typed, error;
};

// A row of cases/evaluations.tsv.
struct Evaluation : Named {
    std::string expression;
    bool succeeds = false;
    std::string expected;   // resultText on success, errorText on failure
    std::string malformed;  // the line, when it is not name, expression, outcome
};

// ValuesIn asks for these rows while the tests are being registered, before one of them runs, so a
// bad line cannot fail an assertion here. It travels as a row of its own and fails in CaseFile
// instead.
std::vector<Evaluation> EvaluationsFromCaseFile() {
    std::vector<Evaluation> rows;
    std::ifstream file(ORVANE_ENGINE_CASES "/evaluations.tsv");
    std::string line;
    // Comments and blank lines count too, so that line_N is the line number an editor shows.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        // The name ends at the first tab and the outcome starts after the last, so an expression
        // may itself contain tabs.
        const auto nameEnd = line.find('\t');
        const auto outcome = line.rfind('\t');
        // Equal positions mean one tab or none. That test has to come first: without a tab both
        // are npos, and outcome + 3 would wrap round to 2. The size test then vouches for the two
        // characters read after the last tab, the mark and its space.
        if (nameEnd == outcome || line.size() < outcome + 3 || line.compare(outcome + 2, 1, " ") != 0 ||
            (line[outcome + 1] != '=' && line[outcome + 1] != '!')) {
            // The line may have no usable name, so its number serves as one.
            rows.push_back({{"line_" + std::to_string(number)}, "", false, "", line});
            continue;
        }
        // For "sum\t1 + 1\t= 2" the tabs are at 3 and 9: the expression is the 5 characters from
        // 4, the mark stands at 10, and the expected text starts at 12. That text may be empty.
        rows.push_back({{line.substr(0, nameEnd)},
                        line.substr(nameEnd + 1, outcome - nameEnd - 1),
                        line[outcome + 1] == '=',
                        line.substr(outcome + 3),
                        ""});
    }
    return rows;
}

// EngineTest already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base. The other parameterised fixtures here are built
// the same way.
class CaseFile : public EngineTest, public ::testing::WithParamInterface<Evaluation> {};

TEST_P(CaseFile, Evaluates) {
    const Evaluation& c = GetParam();
    // Stops at a malformed row and prints the offending line, since its other fields hold nothing
    // to evaluate.
    ASSERT_EQ(c.malformed, "");
    Evaluate(c.expression);
    // The expected text must turn up in exactly one of errorText and resultText, with the other
    // one empty. The label shows it in both cases, after a return and eight spaces.
    EXPECT_EQ(engine.errorText, c.succeeds ? "" : c.expected);
    EXPECT_EQ(engine.resultText, c.succeeds ? c.expected : "");
    EXPECT_EQ(fake.label3, cr + "        " + c.expected);
    EXPECT_FALSE(engine.evaluationRunning);
}

INSTANTIATE_TEST_SUITE_P(Evaluations, CaseFile, ::testing::ValuesIn(EvaluationsFromCaseFile()), RowName());

TEST_F(DriverTest, SampleExpression) {
    Evaluate(sample);
    EXPECT_EQ(fake.text2, sampleStandard);
    EXPECT_EQ(fake.label3, cr + "        " + sampleResult);
    EXPECT_EQ(engine.resultText, sampleResult);
    EXPECT_EQ(fake.focus, "Text1");
    // The caret goes behind the last character typed, counted in the text as typed and not in its
    // longer standard form.
    EXPECT_EQ(fake.selectionStart, static_cast<int>(sample.size()));
    EXPECT_TRUE(fake.questions.empty());
    EXPECT_TRUE(fake.boxes.empty());
    // The list in the next test counts 29 tokens for this text; the evaluation has reduced them to
    // one.
    EXPECT_EQ(engine.tokenCount, 1);
}

TEST_F(DriverTest, SampleExpressionTokenList) {
    EvaluateWith(&EngineState::showTokens, sample);
    EXPECT_EQ(engine.resultText, sampleResult);
    EXPECT_FALSE(engine.showTokens);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].title, "Token List");
    const std::string& text = fake.boxes[0].text;
    ASSERT_TRUE(text.ends_with(cr));
    const auto lines = Lines(text);
    // An assertion rather than an expectation, because the indexes up to 28 below need these lines
    // to exist.
    ASSERT_EQ(lines.size(), 29u);
    // The kind starts in the ninth column and the token in the twenty-ninth, for numbers of one
    // digit and of two alike. Index 13 shows that pi is listed as a constant under its name, not
    // as its value.
    EXPECT_EQ(lines[0], " 1      function            int");
    EXPECT_EQ(lines[1], " 2      bracket             (");
    EXPECT_EQ(lines[2], " 3      number              57");
    EXPECT_EQ(lines[6], " 7      operator            mod");
    EXPECT_EQ(lines[13], " 14     constant            pi");
    EXPECT_EQ(lines[28], " 29     bracket             )");
}

// The order of the lines is the order of the steps: the operators inside the three brackets from
// left to right, then int and sin, then the rest of the outer expression. Operator lines write
// 0.939... with its zero, whereas the sin line writes .939... without one, so the two kinds of
// line are not interchangeable.
TEST_F(DriverTest, SampleExpressionTrace) {
    EvaluateWith(&EngineState::traceOn, sample);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].title, "Trace");
    // One trace line a row.
    // clang-format off
    const std::string expected = cr + "^    57    2.09    -->  4674.96591026469" +
                                 cr + "/    3.14159265358979    3    -->  1.0471975511966" +
                                 cr + "+    0.1736    1.0471975511966    -->  1.2207975511966" +
                                 cr + "^    1.067    23    -->  4.44407773323376" +
                                 cr + "/    1    4.44407773323376    -->  0.225018566286946" +
                                 cr + "-    1    0.225018566286946    -->  0.774981433713054" +
                                 cr + "int   4674.96591026469   --> 4674" +
                                 cr + "sin   1.2207975511966   --> .939373132691334" +
                                 cr + "mod    4674    3    -->  0" +
                                 cr + "/    1    0.774981433713054    -->  1.29035349299769" +
                                 cr + "-    0    0.939373132691334    -->  -0.939373132691334" +
                                 cr + "+    -0.939373132691334    1.29035349299769    -->  0.350980360306356";
    // clang-format on
    EXPECT_EQ(fake.boxes[0].text, expected);
    // Once shown, the trace is emptied, so the next one starts afresh.
    EXPECT_EQ(engine.traceText, "");
    EXPECT_FALSE(engine.traceOn);
}

struct TraceLine : Named {
    std::string expression, line;
};

class FunctionTrace : public EngineTest, public ::testing::WithParamInterface<TraceLine> {};

// Function lines write numbers as StandardText does: no zero before a leading point, and a first
// position kept for the sign. That is why "-->" is followed by a space before .5 but directly by
// the minus of -2.
TEST_P(FunctionTrace, UsesTheStandardConversion) {
    EvaluateWith(&EngineState::traceOn, GetParam().expression);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, cr + GetParam().line);
}

// The last row also fixes that int cuts towards zero: -2.5 gives -2, not -3.
const TraceLine functionTraceLines[] = {
    {{"below_one"}, "sqrt 0.25", "sqrt   .25   --> .5"},
    {{"negative_argument"}, "abs -2", "abs  -2   --> 2"},
    {{"negative_result"}, "int -2.5", "int  -2.5   -->-2"},
};

INSTANTIATE_TEST_SUITE_P(Functions, FunctionTrace, ::testing::ValuesIn(functionTraceLines), RowName());

// The box opens, and the text is cleared, on success. The failing run therefore leaves its three
// lines in traceText, the refused division among them with 0 as its result.
TEST_F(DriverTest, FailedTraceIsKeptForTheNextSuccessfulOne) {
    EvaluateWith(&EngineState::traceOn, "(1 + 2) + (3 + 4) / 0");
    EXPECT_EQ(engine.errorText, "zero divide");
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(engine.traceText,
              cr + "+    1    2    -->  3" + cr + "+    3    4    -->  7" + cr + "/    7    0    -->  0");

    Evaluate("1 + 1");  // untraced: adds nothing
    EvaluateWith(&EngineState::traceOn, "2 + 3 * 4");
    ASSERT_EQ(fake.boxes.size(), 1u);
    // The empty first entry comes from the leading return. Three kept lines follow, then the two
    // new ones, the product before the sum: 3 * 4 is 12 and 2 + 12 is 14.
    EXPECT_EQ(Lines(fake.boxes[0].text),
              (std::vector<std::string>{"", "+    1    2    -->  3", "+    3    4    -->  7", "/    7    0    -->  0",
                                        "*    3    4    -->  12", "+    2    12    -->  14"}));

    // The box above used up the collected text, so this one holds a single line.
    EvaluateWith(&EngineState::traceOn, "2 * 3");
    ASSERT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(fake.boxes[1].text, cr + "*    2    3    -->  6");
}

// A refused operation leaves its trace line, ending in 0; where nothing can
// be chosen, only the steps before it.
struct RefusedStep : Named {
    // The trace is written without its leading return, which the test adds.
    std::string expression, message, trace;
};

class RefusedTrace : public EngineTest, public ::testing::WithParamInterface<RefusedStep> {};

// A failure opens no box, so the trace is read from the engine, where it stays after the run.
TEST_P(RefusedTrace, EndsWithTheRefusedStep) {
    EvaluateWith(&EngineState::traceOn, GetParam().expression);
    EXPECT_EQ(engine.errorText, GetParam().message);
    EXPECT_EQ(engine.traceText, cr + GetParam().trace);
}

// In the first row the division comes before the sum and fails, so no line for + follows. In the
// last, 5 + 3 is done first; the leading minus then has a single operand left, no step can be
// chosen, and the trace ends with the sum. 10 ^ 400 is beyond a double, whose largest value is
// about 1.8E+308.
const RefusedStep refusedSteps[] = {
    {{"operator"}, "2 / 0 + 1", "zero divide", "/    2    0    -->  0"},
    {{"function"}, "log 0", "Log of negative number", "log   0   --> 0"},
    {{"out_of_range"}, "10 ^ 400", "Result out of range", "^    10    400    -->  0"},
    {{"nothing_chosen"}, "- 5 + 3", "Logic error (4)", "+    5    3    -->  8"},
};

INSTANTIATE_TEST_SUITE_P(Refused, RefusedTrace, ::testing::ValuesIn(refusedSteps), RowName());

TEST_F(DriverTest, VariablesAreAskedForAndKeptPerSlot) {
    fake.answers = {"2", "-.5"};
    Evaluate("<x> * <Y> + <X>");
    // <x> and <X> are one variable and are asked for once: 2 * -0.5 + 2 gives 1.
    ASSERT_EQ(fake.questions.size(), 2u);
    EXPECT_EQ(fake.questions[0].prompt, "enter a value for <X>");
    EXPECT_EQ(fake.questions[0].entry, "");
    EXPECT_EQ(fake.questions[0].error, "");
    EXPECT_TRUE(fake.questions[0].caretAtEnd);
    EXPECT_EQ(fake.questions[1].prompt, "enter a value for <Y>");
    EXPECT_EQ(fake.questions[1].entry, "");
    EXPECT_EQ(fake.questions[1].error, "");
    EXPECT_TRUE(fake.questions[1].caretAtEnd);
    // The where clause writes the values as numbers, not as typed: "-.5" appears as -0.5.
    EXPECT_EQ(fake.text2, "<x> * <y> + <x>" + crlf + "where    <x> = 2    <y> = -0.5");
    EXPECT_EQ(engine.resultText, "1");
    EXPECT_FALSE(fake.dialogVisible);

    // Values belong to slots, not to names.
    fake.answers = {"4"};
    // Here <y> is the first variable and so takes the first slot, which still holds the 2 given
    // for <x>. That 2 is offered, not the -0.5 that <y> had before.
    Evaluate("<y> - 1");
    // The fake goes on collecting over evaluations: two questions from the first and one from
    // this.
    ASSERT_EQ(fake.questions.size(), 3u);
    EXPECT_EQ(fake.questions[2].prompt, "enter a value for <Y>");
    EXPECT_EQ(fake.questions[2].entry, "2");
    EXPECT_EQ(engine.resultText, "3");
    EXPECT_EQ(fake.text2, "<y> - 1" + crlf + "where    <y> = 4");
}

TEST_F(DriverTest, AStoredZeroIsNotOfferedAndLargeValuesInExponentForm) {
    fake.answers = {"0"};
    Evaluate("<x> + 1");
    EXPECT_EQ(engine.resultText, "1");
    fake.answers = {"1000000000000000"};
    // The zero stored before is offered as an empty entry. The sum 1000000000000001 has sixteen
    // digits and is shown rounded to fifteen, hence 1E+15.
    Evaluate("<x> + 1");
    EXPECT_EQ(fake.questions[1].entry, "");
    EXPECT_EQ(engine.resultText, "1E+15");
    fake.answers = {"2-3"};  // the leading number counts
    Evaluate("<x> + 1");
    EXPECT_EQ(fake.questions[2].entry, "1E+15");
    EXPECT_EQ(fake.text2, "<x> + 1" + crlf + "where    <x> = 2");
}

// Giving no value for the first variable does not end the questions: the second is still asked for
// and its 3 is stored. The refusal comes afterwards, and Text2 then has no where clause.
TEST_F(DriverTest, ExitOnTheFirstOfTwoVariables) {
    // A value from before, to tell a slot left alone from one overwritten with 0.
    engine.varValues[0] = 7;
    fake.answers = {std::string(noValueReply), "3"};
    Evaluate("pi * <R> ^ 2 + <s>");
    ASSERT_EQ(fake.questions.size(), 2u);
    EXPECT_EQ(fake.questions[0].entry, "7");
    EXPECT_EQ(engine.errorText, "Missing variable value");
    EXPECT_EQ(fake.label3, cr + "        Missing variable value");
    EXPECT_EQ(engine.varValues[0], 7);
    EXPECT_EQ(engine.varValues[1], 3);
    EXPECT_EQ(fake.text2, "pi * <r> ^ 2 + <s>");
    EXPECT_EQ(engine.resultText, "");
    EXPECT_EQ(fake.focus, "Text1");
}

TEST_F(DriverTest, ThePromptNamesTheVariableInCapitals) {
    fake.answers = {"1"};
    Evaluate("<z> + 1");
    ASSERT_EQ(fake.questions.size(), 1u);
    EXPECT_EQ(fake.questions[0].prompt, "enter a value for <Z>");
}

// ParseNumber reads an empty text as 0, so the empty reply has to be told apart before it is read;
// otherwise the result would be 1.
TEST_F(DriverTest, ClosingTheDialogWithoutAnswerIsAMissingValue) {
    fake.answers = {""};
    Evaluate("<x> + 1");
    EXPECT_EQ(engine.errorText, "Missing variable value");
}

// The values were complete before the division failed, so the clause stays, unlike after a missing
// value.
TEST_F(DriverTest, ComputationErrorKeepsTheWhereClause) {
    fake.answers = {"0"};
    Evaluate("1 / <x>");
    EXPECT_EQ(engine.errorText, "zero divide");
    EXPECT_EQ(fake.text2, "1 / <x>" + crlf + "where    <x> = 0");
}

TEST_F(DriverTest, ASecondEvaluationDuringTheWaitIsRefused) {
    fake.answers = {"3"};
    // Stands for pressing Evaluate again while the first run waits for its answer. Were the inner
    // call let in, it would compute 2; the 9 shows that the outer run finishes with the expression
    // it had already read, although the box has changed.
    fake.duringWait = [this] {
        fake.text1 = "1 + 1";
        EvaluateExpression();
    };
    Evaluate("<x> * <x>");
    EXPECT_EQ(fake.questions.size(), 1u);
    EXPECT_EQ(engine.resultText, "9");
    EXPECT_FALSE(engine.evaluationRunning);
}

TEST_F(DriverTest, EndingTheProgramDuringTheWaitTouchesNoWindow) {
    // The reply to the first question ends the program; the 5 stays queued to show that no second
    // question takes it.
    fake.answers = {FakeWindows::endProgram, "5"};
    // Set directly, since EvaluateWith raises one flag at a time and both are wanted here.
    engine.traceOn = true;
    engine.showTokens = true;
    Evaluate("<x> + <y>");
    EXPECT_EQ(fake.questions.size(), 1u);  // not asked again
    EXPECT_EQ(fake.label3, "");
    // The standard form was written before the question, so it is there; the label, which is
    // filled after the calculation, stays empty.
    EXPECT_EQ(fake.text2, "<x> + <y>");
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_FALSE(engine.evaluationRunning);
}

// Whatever the boxes and the request flags held before, even with Tokens
// and Trace: no box opens.
struct Typed : Named {
    std::string typed;
};

class EmptyInput : public EngineTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(EmptyInput, AsksForAnExpression) {
    // Old contents, so that a box left untouched differs from one that was cleared.
    fake.label3 = "old";
    fake.text2 = "old";
    engine.resultText = "old";
    engine.showTokens = engine.traceOn = true;
    Evaluate(GetParam().typed);
    EXPECT_EQ(fake.text1, "Enter a math expression");
    EXPECT_EQ(fake.focus, "Text1");
    EXPECT_EQ(fake.selectionStart, 0);
    // The length of the whole prompt, so that the next key typed replaces it.
    EXPECT_EQ(fake.selectionLength, 23);
    EXPECT_EQ(fake.text2, "");
    EXPECT_EQ(fake.label3, "");
    EXPECT_EQ(engine.resultText, "");
    // An empty box counts as a request for input, not as an error.
    EXPECT_EQ(engine.errorText, "");
    EXPECT_TRUE(fake.boxes.empty());
}

// Line breaks count as blanks here; a tab does not and is refused as an invalid character.
const Typed emptyInputs[] = {
    {{"one_space"}, " "},
    {{"nothing"}, ""},
    {{"spaces_and_line_breaks"}, "  \n \r\n  "},
};

INSTANTIATE_TEST_SUITE_P(Empty, EmptyInput, ::testing::ValuesIn(emptyInputs), RowName());

// Pressed with Tokens: the token list box says "nothing to see", since the
// list is built only after the text checks.
class InvalidInput : public EngineTest, public ::testing::WithParamInterface<InvalidCharacter> {};

TEST_P(InvalidInput, IsPointedOutInTheStandardisedText) {
    const InvalidCharacter& c = GetParam();
    EvaluateWith(&EngineState::showTokens, c.typed);
    EXPECT_EQ(engine.errorText, InvalidCharacterMessage(c));
    EXPECT_EQ(fake.label3, cr + "        " + InvalidCharacterMessage(c));
    EXPECT_EQ(engine.resultText, "");
    EXPECT_EQ(fake.text2, c.standardised);
    EXPECT_EQ(fake.focus, "Text2");
    // Positions count from 1 and selections from 0: the comma in "2* ( 3,5 )" is character 7 and
    // is selected from 6. The length is 1 even where the character takes several bytes.
    EXPECT_EQ(fake.selectionStart, c.position - 1);
    EXPECT_EQ(fake.selectionLength, 1);
    EXPECT_FALSE(engine.refocusInput);
    EXPECT_TRUE(fake.questions.empty());
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "nothing to see");
}

INSTANTIATE_TEST_SUITE_P(InvalidCharacters, InvalidInput, ::testing::ValuesIn(invalidCharacters), RowName());

// Pressed with Tokens: as for an invalid character, the token list box says
// "nothing to see".
class BeforeClassification : public EngineTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BeforeClassification, LeavesTheStandardFormEmpty) {
    EvaluateWith(&EngineState::showTokens, GetParam().typed);
    EXPECT_EQ(engine.errorText, GetParam().error);
    // Unlike for an invalid character, there is no standardised text to point into, so the focus
    // goes to Text1.
    EXPECT_EQ(fake.text2, "");
    EXPECT_EQ(fake.focus, "Text1");
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "nothing to see");
}

std::vector<Refusal> ErrorsBeforeClassification() {
    std::string terms201;
    // Ones without operators between them: the number of terms must be refused first, or the
    // message would be about a missing operator at token 2.
    for (int i = 0; i < 201; ++i) terms201 += "1 ";
    return {
        {{"text_check"}, "((2)", "Syntax - unbalanced parentheses"},
        {{"adjacent_signs"}, "5 -- 3", "Syntax - adjacent signs"},
        {{"too_many_terms"}, terms201, "Too many terms in expression"},
    };
}

INSTANTIATE_TEST_SUITE_P(Early, BeforeClassification, ::testing::ValuesIn(ErrorsBeforeClassification()), RowName());

// Classification does not stop at the first unknown token. The message names token 3, yet q is
// listed too and the last number is already rewritten from 1.50 to 1.5 in the text and the list.
TEST_F(DriverTest, ClassificationErrorShowsTheRebuiltTextAndFullList) {
    EvaluateWith(&EngineState::showTokens, "2 + X * Q + 1.50");
    EXPECT_EQ(engine.errorText, "Token 3 is not recognised");
    EXPECT_EQ(fake.text2, "2 + x * q + 1.5");
    ASSERT_EQ(fake.boxes.size(), 1u);
    const auto lines = Lines(fake.boxes[0].text);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], " 3      operator            x");  // the kind of the line above
    EXPECT_EQ(lines[4], " 5      operator            q");
    EXPECT_EQ(lines[6], " 7      number              1.5");
    EXPECT_EQ(fake.focus, "Text1");
}

// The missing operator is found before a step is calculated, so there is nothing to trace and no
// box, although Trace was requested.
TEST_F(DriverTest, FailureEndingShowsNoTrace) {
    EvaluateWith(&EngineState::traceOn, "2 3");
    EXPECT_EQ(engine.errorText, "Missing operator at token 2");
    EXPECT_EQ(fake.text2, "2 3");
    EXPECT_TRUE(fake.boxes.empty());
}

class BadInput : public EngineTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BadInput, IsRefusedWithoutAQuestion) {
    Evaluate(GetParam().typed);
    EXPECT_EQ(engine.errorText, GetParam().error);
    // Matters most for "<x> +": the syntax has to be checked before a value is asked for.
    EXPECT_TRUE(fake.questions.empty());
}

// What users and pastes really produce.
std::vector<Refusal> Refusals() {
    // The loop writes 250 tokens and ends on an operator; the message must be about the number of
    // terms, not the missing argument.
    std::string tokens250;
    for (int i = 0; i < 125; ++i) tokens250 += "1 + ";
    // Runs from <a> to <l>. With a plus between them the variables are tokens 1, 3, 5 and so on,
    // so the eleventh, <k>, is token 21, where the refusal falls.
    std::string eleven = "<a>";
    for (char c = 'b'; c <= 'l'; ++c) eleven += std::string(" + <") + c + ">";
    return {
        {{"thousand_parentheses"}, std::string(1000, '('), "Expression too long"},
        {{"thousand_digits"}, std::string(1000, '7'), "Expression too long"},
        {{"four_hundred_digits"}, std::string(400, '9') + " + 1", "Token 1 is not recognised"},
        {{"one_and_four_hundred_zeros"}, "1" + std::string(400, '0') + " + 1", "Token 1 is not recognised"},
        {{"syntax_error_with_a_variable"}, "<x> +", "Missing argument at token 2"},
        {{"two_hundred_fifty_terms"}, tokens250, "Too many terms in expression"},
        {{"eleven_variables"}, eleven, "Too many variables   (Token 21)"},
        {{"line_break_inside_a_number"}, "12\r\n34 + 1", "Missing operator at token 2"},
    };
}

INSTANTIATE_TEST_SUITE_P(Pastes, BadInput, ::testing::ValuesIn(Refusals()), RowName());

// Evaluation after evaluation, the boxes show each one's own outcome, and
// after a failure Copy has nothing to copy until the next success.
TEST_F(DriverTest, EachEvaluationShowsOnlyItsOwnOutcome) {
    struct Step {
        std::string typed, text2, label, copied;
    };
    // clang-format off
    const Step steps[] = {
        {"1 + 1", "1 + 1", "2", "2"},
        {"1 / 0", "1 / 0", "zero divide", ""},
        {"1 + 1", "1 + 1", "2", "2"},
        {"2 3", "2 3", "Missing operator at token 2", ""},
        {"3 * 3", "3 * 3", "9", "9"},
        {"((2)", "", "Syntax - unbalanced parentheses", ""},
        {"4 - 1", "4 - 1", "3", "3"},
    };
    // clang-format on
    for (const Step& step : steps) {
        // The steps share one engine and one set of windows without a fresh SetUp between them, so
        // anything left over from a step would show in the next. "((2)" must also clear the Text2
        // that 3 * 3 filled.
        Evaluate(step.typed);
        EXPECT_EQ(fake.text2, step.text2) << step.typed;
        EXPECT_EQ(fake.label3, cr + "        " + step.label) << step.typed;
        EXPECT_EQ(engine.resultText, step.copied) << step.typed;
    }
}

}  // namespace
}  // namespace orvane_test
