// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orvane-eval as a script meets it: each row is one run, its arguments and
// standard input, and all that it writes and its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/named_cases.h"
#include "tests/terminal/run_program.h"

using orvane_test::Named;
using orvane_test::RowName;
using orvane_test::RunProgram;

namespace {

const std::string program = ORVANE_EVAL;

struct Case : Named {
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
    int status = 0;
    // The initializer keeps GCC 12 from asking for one in every row that
    // leaves the environment out; clang-tidy 19 calls it redundant.
    std::vector<std::string> environment{};  // NOLINT(readability-redundant-member-init)
};

class Runs : public ::testing::TestWithParam<Case> {};

TEST_P(Runs, WriteWhatTheWindowsShow) {
    const Case& c = GetParam();
    const orvane_test::Run run = RunProgram(program, c.arguments, c.input, c.environment);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
}

const std::string tryHelp = "Try 'orvane-eval --help' for more information.\n";

const Case cases[] = {
    // Results, each step kept to 15 digits, never in the locale's digits.
    {{"fifteen_digit_steps"}, {"1 / 3 * 3"}, "", "0.999999999999999\n", "", 0},
    {{"comma_locale"}, {"0.1 + 0.2 - 0.3", "2.5 * 2"}, "", "0\n5\n", "", 0, {"LC_ALL=de_DE.UTF-8"}},
    {{"sample"},
     {"int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)"},
     "",
     "0.350980360306356\n",
     "",
     0},
    {{"leading_minus_is_an_expression"}, {"-2 * 3"}, "", "-6\n", "", 0},

    // Several expressions: each one evaluated, a failure said and passed.
    {{"failure_in_the_middle"}, {"2 + 3", "1 / 0", "2 ^ 10"}, "", "5\n1024\n", "orvane-eval: zero divide\n", 1},
    {{"empty_expression"}, {"   "}, "", "", "orvane-eval: Enter a math expression\n", 1},
    {{"after_the_options_end"}, {"--", "--trace"}, "", "", "orvane-eval: Syntax - adjacent signs\n", 1},

    // Messages that name a place show it under the standardised text.
    {{"invalid_character"},
     {"2 + 3,5"},
     "",
     "",
     "orvane-eval: Invalid character at position 6\n    2 + 3,5\n         ^\n",
     1},
    {{"position_in_the_standardised_text"},
     {"  2   +   X;"},
     "",
     "",
     "orvane-eval: Invalid character at position 6\n    2 + x;\n         ^\n",
     1},
    {{"control_character_shown_harmless"},
     {"2 + \x1b[31m"},
     "",
     "",
     "orvane-eval: Invalid character at position 5\n    2 + ?[31m\n        ^\n",
     1},
    {{"token_not_recognised"},
     {"2 + foo * 3"},
     "",
     "",
     "orvane-eval: Token 3 is not recognised\n    2 + foo * 3\n        ^~~\n",
     1},
    {{"token_of_two_characters"},
     {"2 + ab"},
     "",
     "",
     "orvane-eval: Token 3 is not recognised\n    2 + ab\n        ^~\n",
     1},
    {{"missing_argument"}, {"2 *"}, "", "", "orvane-eval: Missing argument at token 2\n    2 *\n      ^\n", 1},
    {{"missing_operator"}, {"2   3"}, "", "", "orvane-eval: Missing operator at token 2\n    2 3\n      ^\n", 1},
    {{"empty_parentheses"},
     {"2 + ()"},
     "",
     "",
     "orvane-eval: Empty parentheses at token 4\n    2 + ( )\n          ^\n",
     1},
    {{"too_many_variables"},
     {"<a> + <b> + <c> + <d> + <e> + <f> + <g> + <h> + <i> + <j> + <k>"},
     "",
     "",
     "orvane-eval: Too many variables   (Token 21)\n"
     "    <a> + <b> + <c> + <d> + <e> + <f> + <g> + <h> + <i> + <j> + <k>\n"
     "                                                                ^~~\n",
     1},
    {{"message_without_a_place"}, {"(2 + 3"}, "", "", "orvane-eval: Syntax - unbalanced parentheses\n", 1},

    // Standard input: a line each, blank lines skipped, CR LF line ends.
    {{"lines_of_standard_input"},
     {},
     "2 + 3\n\n   \n\t\n7 \\ 2\r\n1 / 0\nsqrt 16",
     "5\n3\n4\n",
     "orvane-eval: zero divide\n",
     1},
    {{"every_line_a_result"}, {}, "17 * 3 + 2 - 8 / 4\n17 * 3 + 2 - 8 / 4\n", "51\n51\n", "", 0},

    // Values given with --set answer the questions; without a terminal
    // nobody answers the others.
    {{"set_values"}, {"--set", "x=4", "--set=Y= -.5 ", "<x> * <y>"}, "", "-2\n", "", 0},
    {{"set_values_in_the_where_line"},
     {"--standard", "--set", "x=4", "--set", "y=-.5", "<x> * <y>"},
     "",
     "<x> * <y>\nwhere    <x> = 4    <y> = -0.5\n-2\n",
     "",
     0},
    {{"set_value_of_the_first_letter"}, {"--set", "A= 2 ", "<a> + 1"}, "", "3\n", "", 0},
    {{"no_terminal_no_value"}, {"--set", "x=1", "<x> + <y>"}, "", "", "orvane-eval: Missing variable value\n", 1},
    {{"set_value_refused"},
     {"--set", "x=1,5", "1 + 1"},
     "",
     "",
     "orvane-eval: --set x=1,5: Please enter a numeric value\n" + tryHelp,
     2},
    {{"set_name_refused"},
     {"--set", "xy=1", "1 + 1"},
     "",
     "",
     "orvane-eval: --set xy=1: NAME is one letter, a to z\n" + tryHelp,
     2},
    {{"set_without_value"},
     {"1 + 1", "--set"},
     "",
     "",
     "orvane-eval: --set needs NAME=VALUE, such as --set x=4\n" + tryHelp,
     2},
    {{"unknown_option"}, {"--bogus", "1 + 1"}, "", "", "orvane-eval: unknown option --bogus\n" + tryHelp, 2},

    // The reports, in the order the windows show them: the standardised
    // form, the result, the token list, the trace.
    {{"reports_after_the_result"},
     {"--standard", "--trace", "--tokens", "2 + 3 * 4"},
     "",
     "2 + 3 * 4\n"
     "14\n"
     " 1      number              2\n"
     " 2      operator            +\n"
     " 3      number              3\n"
     " 4      operator            *\n"
     " 5      number              4\n"
     "\n"
     "*    3    4    -->  12\n"
     "+    2    12    -->  14\n",
     "",
     0},
    {{"token_list_after_a_failure"},
     {"--tokens", "--trace", "2 + x"},
     "",
     " 1      number              2\n 2      operator            +\n 3      operator            x\n",
     "orvane-eval: Token 3 is not recognised\n    2 + x\n        ^\n",
     1},
    {{"token_list_with_nothing_to_see"},
     {"--tokens", "2 + 3,5"},
     "",
     "nothing to see\n",
     "orvane-eval: Invalid character at position 6\n    2 + 3,5\n         ^\n",
     1},
    {{"vocabulary_first"},
     {"--vocabulary"},
     "1 + 1\n",
     "operator            +\noperator            -\noperator            *\noperator            /\n"
     "operator            \\\noperator            ^\noperator            exp\noperator            mod\n"
     "constant            pi\nconstant            e\n"
     "function            log\nfunction            sin\nfunction            cos\nfunction            tan\n"
     "function            abs\nfunction            sqrt\nfunction            int\n"
     "variable             <x>  <y>  etc.\nparentheses      (   )  as required\n"
     "2\n",
     "",
     0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Runs, ::testing::ValuesIn(cases), RowName());

// orvane-eval among other programs, as bash runs it: $E names it.
struct ShellCase : Named {
    std::string script;
    std::string input;
    std::string out;
    std::string err;
    int status = 0;
    // The address space is limited, which a sanitizer's shadow cannot be.
    bool limitsMemory = false;
};

class Shell : public ::testing::TestWithParam<ShellCase> {};

TEST_P(Shell, MeetsPipesFilesAndTerminalsAsAFilterDoes) {
    const ShellCase& c = GetParam();
#ifdef ORVANE_SANITIZED
    if (c.limitsMemory) GTEST_SKIP() << "a sanitized build cannot run with its address space limited";
#endif
    const orvane_test::Run run = RunProgram("/bin/bash", {"-c", c.script}, c.input, {"E=" + program, "LC_ALL=C.UTF-8"});
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
}

std::string Lines(int count, const std::string& line) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line + "\n";
    return lines;
}

const std::string noSpace = "orvane-eval: write error: No space left on device\n";
const std::string closedStream = "Bad file descriptor\n";

const ShellCase shellCases[] = {
    // The first write that fails ends it, whatever it was writing.
    {{"full_disk"}, R"(yes '1 + 1' | timeout 10 "$E" > /dev/full)", "", "", noSpace, 1},
    {{"closed_output"}, R"(yes '1 + 1' | timeout 10 "$E" >&-)", "", "", "orvane-eval: write error: " + closedStream, 1},
    {{"help_on_a_full_disk"}, R"("$E" --help > /dev/full)", "", "", noSpace, 1},
    {{"version_on_closed_output"}, R"("$E" --version >&-)", "", "", "orvane-eval: write error: " + closedStream, 1},
    // A pipe closed by its reader: quietly by SIGPIPE, or the write error
    // where SIGPIPE is ignored. The results outgrow what a pipe holds.
    {{"closed_pipe"},
     R"("$E" | head -1; echo "status ${PIPESTATUS[0]}")",
     Lines(100000, "1 + 1"),
     "2\nstatus 141\n",
     "",
     0},
    {{"closed_pipe_with_sigpipe_ignored"},
     R"(trap '' PIPE; "$E" | head -1; echo "status ${PIPESTATUS[0]}")",
     Lines(100000, "1 + 1"),
     "2\nstatus 1\n",
     "orvane-eval: write error: Broken pipe\n",
     0},
    // Only the real end of input ends quietly.
    {{"input_a_folder"}, R"("$E" < /tmp)", "", "", "orvane-eval: read error: Is a directory\n", 1},
    {{"closed_input"}, R"("$E" <&-)", "", "", "orvane-eval: read error: " + closedStream, 1},
    // Each result reaches the reader before the next line is waited for.
    {{"coprocess"},
     R"(coproc P { "$E"; }
        for line in '2 + 3' '1 / 0' '2 ^ 10'; do
            echo "$line" >&"${P[1]}"
            if [ "$line" != '1 / 0' ]; then read -t 10 -r answer <&"${P[0]}" && echo "answer $answer"; fi
        done
        eval "exec ${P[1]}>&-"
        wait "$P_PID"; echo "status $?")",
     "",
     "answer 5\nanswer 1024\nstatus 1\n",
     "orvane-eval: zero divide\n",
     0},
    // A line is not held whole: 50 MB of one line within 20 MB.
    {{"endless_line"},
     R"(head -c 50000000 /dev/zero | prlimit --as=20000000 "$E"; head -c 200000 /dev/zero | "$E" --tokens)",
     "",
     "nothing to see\n",
     "orvane-eval: Expression too long\norvane-eval: Expression too long\n",
     1,
     true},
    // Text from the input reaches a terminal harmless: C0 and C1 controls
    // and bytes of no character as "?", in UTF-8 and in ASCII.
    {{"controls_echoed_harmless"},
     "\"$E\" \"$(printf '2 + \\302\\205\\302\\233[31m\\377\\355\\240\\200\\303\\251')\"\n"
     "for locale in C xx_XX.UTF-8; do LC_ALL=$locale \"$E\" '2 + \303\251'; done",
     "",
     "",
     "orvane-eval: Invalid character at position 5\n    2 + ??[31m????\303\251\n        ^\n"
     "orvane-eval: Invalid character at position 5\n    2 + ??\n        ^\n"
     "orvane-eval: Invalid character at position 5\n    2 + ??\n        ^\n",
     1},
};

INSTANTIATE_TEST_SUITE_P(Cases, Shell, ::testing::ValuesIn(shellCases), RowName());

TEST(Help, IsShortAndListsEveryOption) {
    const orvane_test::Run run = RunProgram(program, {"--help", "--bogus"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* option :
         {"--set NAME=VALUE", "--standard", "--tokens", "--trace", "--vocabulary", "--help", "--version"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    EXPECT_LE(std::count(run.out.begin(), run.out.end(), '\n'), 16);

    const orvane_test::Run version = RunProgram(program, {"--version"}, "");
    EXPECT_EQ(version.out, "orvane-eval " ORVANE_VERSION "\n");
    EXPECT_EQ(version.status, 0);
}

// The terminal program links the engine, the C++ library and Readline, and
// nothing of Qt, however deep.
TEST(Linking, NoQt) {
    // NOLINTNEXTLINE(bugprone-command-processor): the path is the build's own
    std::FILE* ldd = popen(("ldd '" + program + "'").c_str(), "r");
    ASSERT_NE(ldd, nullptr);
    std::string libraries;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, ldd) != nullptr) libraries += buffer;
    ASSERT_EQ(pclose(ldd), 0) << libraries;
    EXPECT_NE(libraries.find("libreadline"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libQt"), std::string::npos) << libraries;
}

}  // namespace
