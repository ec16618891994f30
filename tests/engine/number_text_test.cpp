// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "engine/number_text.h"
#include "tests/support/named_cases.h"

using namespace orvane_module;
using orvane_test::Named;
using orvane_test::RowName;

namespace {

struct NumberCheck : Named {
    std::string text;
    bool accepted = false;
};

class IsNumberOf : public ::testing::TestWithParam<NumberCheck> {};

// The quotes in the failure output make blanks at either end and the empty text visible.
TEST_P(IsNumberOf, Text) { EXPECT_EQ(IsNumber(GetParam().text), GetParam().accepted) << '"' << GetParam().text << '"'; }

// Written zeros and leading numbers are accepted; signs and points alone and
// every other character are not.
const NumberCheck numberChecks[] = {
    {{"zero"}, "0", true},
    {{"points_only_between_zeros"}, "0.0.0", true},
    {{"negative_zero"}, "-0", true},
    {{"leading_zeros"}, "007", true},
    {{"leading_point"}, ".5", true},
    {{"trailing_point"}, "5.", true},
    {{"plus_sign"}, "+5", true},
    {{"trailing_sign"}, "5-", true},
    {{"minus_inside"}, "3-4", true},
    {{"two_points"}, "1.2.3", true},
    {{"zeros"}, "000", true},
    {{"negative_point_zero"}, "-.0", true},
    {{"empty"}, "", false},
    {{"lone_minus"}, "-", false},
    {{"lone_plus"}, "+", false},
    {{"lone_point"}, ".", false},
    {{"minus_point"}, "-.", false},
    {{"plus_minus"}, "+-", false},
    {{"two_signs"}, "-+5", false},
    {{"lower_case_exponent"}, "1e5", false},
    {{"exponent_form"}, "1E+15", false},
    {{"comma"}, "1,5", false},
    {{"space_before"}, " 5", false},
    {{"space_after"}, "5 ", false},
    {{"tab_before"}, "\t5", false},
    {{"letter"}, "x", false},
};

// IsNumber is stricter than ParseNumber: "1E+15" is refused here although ParseNumber reads it as
// 1e15. "3-4" passes because a number stands before the second sign, while "-+5" fails because
// none does.
INSTANTIATE_TEST_SUITE_P(Texts, IsNumberOf, ::testing::ValuesIn(numberChecks), RowName());

TEST(IsNumber, RefusesValuesBeyondTheRangeOfAReal) {
    EXPECT_FALSE(IsNumber(std::string(400, '9')));
    // These 309 digits are the largest double itself. It is refused because its fifteen-digit
    // text, 1.79769313486232E+308, lies above that value and would read back as infinity.
    EXPECT_FALSE(IsNumber("17976931348623157" + std::string(292, '0')));
    // Just below: the 15-digit text still reads back as a finite real.
    EXPECT_TRUE(IsNumber("17976931348623" + std::string(295, '0')));
    // Far too small reads as zero and is a written zero.
    EXPECT_TRUE(IsNumber("." + std::string(400, '0') + "1"));
}

struct Parse : Named {
    std::string text;
    double value = 0;
};

constexpr double inf = std::numeric_limits<double>::infinity();

class ParseNumberOf : public ::testing::TestWithParam<Parse> {};

// The comparison is exact, without a tolerance, so the nearest double must be found. Infinities
// compare equal to themselves, and a negative zero passes as 0.
TEST_P(ParseNumberOf, ReadsTheLeadingNumber) { EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value); }

// Reading stops at the first character that cannot continue the number, and what was read until
// then counts. In "-+5" that happens before a digit, which gives 0; in "2E+" the unfinished
// exponent is dropped and 2 remains.
const Parse parses[] = {
    {{"minus_inside"}, "3-4", 3},
    {{"two_points"}, "1.2.3", 1.2},
    {{"trailing_point"}, "5.", 5},
    {{"leading_point"}, ".5", 0.5},
    {{"negative_leading_point"}, "-.5", -0.5},
    {{"plus_sign"}, "+5", 5},
    {{"trailing_sign"}, "5-", 5},
    {{"two_signs"}, "-+5", 0},
    {{"lone_minus"}, "-", 0},
    {{"lone_point"}, ".", 0},
    {{"empty"}, "", 0},
    {{"exponent_form"}, "1E+15", 1e15},
    {{"negative_exponent"}, "1.5E-3", 0.0015},
    {{"exponent_without_digits"}, "2E", 2},
    {{"exponent_sign_without_digits"}, "2E+", 2},
    {{"exponent_then_letter"}, "2Ex", 2},
    {{"leading_zeros"}, "007", 7},
    {{"letter_first"}, "x5", 0},
    {{"smallest_denormal"}, "4.94065645841247E-324", 4.94065645841247E-324},
    {{"exponent_without_sign"}, "1E5", 1e5},
    {{"lower_case_e_ends_the_number"}, "5e3", 5},
    {{"lower_case_e_ends_a_signed_number"}, "-5e3", -5},
    // Beyond the range of a real: infinity above it, zero below, decided by
    // the magnitude of the whole text, its point and its exponent.
    {{"four_hundred_nines"}, std::string(400, '9'), inf},
    {{"minus_four_hundred_nines"}, "-" + std::string(400, '9'), -inf},
    {{"one_and_four_hundred_zeros"}, "1" + std::string(400, '0'), inf},
    {{"huge_exponent"}, "1E+99999999999999999999", inf},
    {{"exponent_without_sign_above"}, "1E400", inf},
    {{"rounds_past_the_largest"}, "1.79769313486232E+308", inf},
    {{"negative_exponent_below"}, "1E-400", 0},
    {{"fraction_and_exponent_below"}, "0.00000000000000000000000000000000000001E-300", 0},
    {{"huge_negative_exponent"}, "-1E-99999999999", 0},
    {{"long_mantissa_small_exponent"}, "1" + std::string(700, '0') + "E-300", inf},
    {{"long_fraction_large_exponent"}, "." + std::string(700, '0') + "1E+300", 0},
    {{"longer_mantissa_smaller_exponent"}, "1" + std::string(1500, '0') + "E-2000", 0},
    {{"leading_zeros_small_exponent"}, std::string(500, '0') + "1E-400", 0},
};

// In the long rows neither the digits nor the exponent decides alone. A 1 with 700 zeros and E-300
// is 10^400 and so infinity; 1500 zeros with E-2000 make 10^-500 and so zero. Leading zeros add no
// magnitude.
INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberOf, ::testing::ValuesIn(parses), RowName());

// Shared by the StandardText and the NumberText tables, which expect different texts for the same
// value.
struct Written : Named {
    double value = 0;
    std::string text;
};

class StandardTextOf : public ::testing::TestWithParam<Written> {};

TEST_P(StandardTextOf, WritesFifteenDigitsWithTheSignPosition) {
    EXPECT_EQ(StandardText(GetParam().value), GetParam().text);
}

// Positional form runs from 0.0001 up to 999999999999999, with exponent form outside it. The
// choice follows the rounding to fifteen digits: 9.999999999999999e14 is below 1E+15, but rounds
// up to it and takes the exponent. Exponents have at least two digits, as in 1E-05, and negative
// zero loses its sign.
const Written standardTexts[] = {
    {{"whole"}, 7, " 7"},
    {{"negative"}, -3, "-3"},
    {{"zero"}, 0, " 0"},
    {{"negative_zero"}, -0.0, " 0"},
    {{"fraction"}, 2.5, " 2.5"},
    {{"no_point_without_fraction"}, 100, " 100"},
    {{"one_third"}, 1.0 / 3, " .333333333333333"},
    {{"two_thirds"}, 2.0 / 3, " .666666666666667"},
    {{"half"}, 0.5, " .5"},
    {{"negative_quarter"}, -0.25, "-.25"},
    {{"smallest_positional"}, 0.0001, " .0001"},
    {{"small_exponent_form"}, 0.00001, " 1E-05"},
    {{"large_exponent_form"}, 1e15, " 1E+15"},
    {{"largest_positional"}, 1e15 - 1, " 999999999999999"},
    {{"sixteen_digits"}, 1234567890123456, " 1.23456789012346E+15"},
    {{"negative_tiny"}, -1.5e-300, "-1.5E-300"},
    {{"three_digit_exponent"}, 1e100, " 1E+100"},
    {{"rounds_up_into_exponent_form"}, 9.999999999999999e14, " 1E+15"},
    {{"rounds_up_to_one"}, 0.99999999999999999, " 1"},
    {{"pi_text"}, 3.14159265358979, " 3.14159265358979"},
    {{"e_text"}, 2.71828182845905, " 2.71828182845905"},
    {{"pi"}, std::acos(-1.0), " 3.14159265358979"},
    {{"whole_with_trailing_zeros"}, 1e14, " 100000000000000"},
    // Never shown: results out of range are refused first. Written so that
    // they stand out wherever they would slip through.
    {{"infinity"}, inf, " inf"},
    {{"negative_infinity"}, -inf, "-inf"},
    {{"not_a_number"}, std::nan(""), " nan"},
};

INSTANTIATE_TEST_SUITE_P(Values, StandardTextOf, ::testing::ValuesIn(standardTexts), RowName());

// Whole numbers keep the sign position as well: 7 gives the same " 7" as the double in the table
// above.
TEST(StandardText, OfWholeNumbers) {
    EXPECT_EQ(StandardText(std::int32_t{7}), " 7");
    EXPECT_EQ(StandardText(std::int32_t{0}), " 0");
    EXPECT_EQ(StandardText(std::int32_t{-12}), "-12");
    EXPECT_EQ(StandardText(std::int32_t{200}), " 200");
}

class NumberTextOf : public ::testing::TestWithParam<Written> {};

// Differs from StandardText in two ways: no blank stands in for a plus sign, and a bare point gets
// its zero, so " .5" becomes "0.5" and "-.25" becomes "-0.25".
TEST_P(NumberTextOf, PutsAZeroBeforeALeadingPoint) { EXPECT_EQ(NumberText(GetParam().value), GetParam().text); }

const Written numberTexts[] = {
    {{"half"}, 0.5, "0.5"},
    {{"negative_quarter"}, -0.25, "-0.25"},
    {{"whole"}, 7, "7"},
    {{"negative"}, -3, "-3"},
    {{"zero"}, 0, "0"},
    {{"negative_zero"}, -0.0, "0"},
    {{"exponent_form"}, 1e15, "1E+15"},
    {{"negative_half"}, -0.5, "-0.5"},
    {{"one_third"}, 1.0 / 3, "0.333333333333333"},
};

INSTANTIATE_TEST_SUITE_P(Values, NumberTextOf, ::testing::ValuesIn(numberTexts), RowName());

TEST(NumberText, ReadsBackAsTheValueRoundedToFifteenDigits) {
    for (double v :
         {1.0 / 3, 2.0 / 7, -1e-7, 123456.789, 6.02214076e23, 5e-324, 1.797693134862314e308, 1e-5, 0.1 + 0.2}) {
        const std::string text = NumberText(v);
        char expected[64];
        // One digit before the point and fourteen after it make fifteen. The text must read back
        // as this rounded value, not as v itself: 0.1 + 0.2 is slightly above 0.3 and comes back
        // as 0.3.
        std::snprintf(expected, sizeof expected, "%.14e", v);  // C locale: nothing has changed it here
        EXPECT_EQ(ParseNumber(text), std::strtod(expected, nullptr)) << text;
    }
}

// A plain whole number is one that classification may keep as it stands.
TEST(IsPlainWhole, OnlyWhereNumberTextGivesTheTextBack) {
    for (const std::string text : {"0", "7", "51", "100", "999999999999999"}) {
        EXPECT_TRUE(IsPlainWhole(text)) << text;
        EXPECT_TRUE(IsNumber(text)) << text;
        // The property that matters: reading the text and writing it again changes nothing, so
        // leaving it alone gives the same result.
        EXPECT_EQ(NumberText(ParseNumber(text)), text);
    }
    // Several of these are numbers but would be written differently: "007" becomes "7", "5."
    // becomes "5", and 1000000000000000 has sixteen digits and becomes 1E+15.
    for (const std::string text : {"", "007", "00", "-3", "+3", "1.5", "5.", "3-4", "1000000000000000", "1E+15"}) {
        EXPECT_FALSE(IsPlainWhole(text)) << text;
    }
}

// The upper limit lies just below the largest double, whose fifteen-digit text would no longer
// read back as finite. The first value rounds down to 1.79769313486231E+308 and stays. At the
// small end even the smallest denormal is in range.
TEST(InRange, EndsWhereTheTextRoundsPastTheLargestReal) {
    EXPECT_TRUE(InRange(1.797693134862314e308));
    EXPECT_FALSE(InRange(std::numeric_limits<double>::max()));
    EXPECT_FALSE(InRange(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(InRange(std::nan("")));
    EXPECT_TRUE(InRange(std::numeric_limits<double>::denorm_min()));
}

// Qt sets the locale from the environment at start-up; numbers must not care.
TEST(NumberText, IgnoresACommaDecimalLocale) {
    // A null return means the locale could not be set; without its decimal comma the checks below
    // would prove nothing.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(NumberText(2.5), "2.5");
    EXPECT_EQ(StandardText(-0.25), "-.25");
    EXPECT_EQ(ParseNumber("2.5"), 2.5);
    EXPECT_TRUE(IsNumber("2.5"));
    // The locale belongs to the whole process, and the comparison with snprintf and strtod above
    // needs the C locale. The checks before this are expectations, which do not return on failure,
    // so this line is reached after a failed one too.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
