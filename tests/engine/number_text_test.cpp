// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "engine/number_text.h"

using namespace orvane_module;

namespace {

TEST(IsNumber, AcceptsWrittenZerosAndLeadingNumbers) {
    for (const char* text : {"0", "0.0.0", "-0", "007", ".5", "5.", "+5", "5-", "3-4", "1.2.3", "000", "-.0"}) {
        EXPECT_TRUE(IsNumber(text)) << text;
    }
}

TEST(IsNumber, RefusesSignsPointsAndOtherCharacters) {
    for (const char* text : {"", "-", "+", ".", "-.", "+-", "-+5", "1e5", "1E+15", "1,5", " 5", "5 ", "\t5", "x"}) {
        EXPECT_FALSE(IsNumber(text)) << '"' << text << '"';
    }
}

TEST(IsNumber, RefusesValuesBeyondTheRangeOfAReal) {
    EXPECT_FALSE(IsNumber(std::string(400, '9')));
    EXPECT_FALSE(IsNumber("17976931348623157" + std::string(292, '0')));
    // Just below: the 15-digit text still reads back as a finite real.
    EXPECT_TRUE(IsNumber("17976931348623" + std::string(295, '0')));
    // Far too small reads as zero and is a written zero.
    EXPECT_TRUE(IsNumber("." + std::string(400, '0') + "1"));
}

TEST(ParseNumber, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3-4", 3},
        {"1.2.3", 1.2},
        {"5.", 5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"+5", 5},
        {"5-", 5},
        {"-+5", 0},
        {"-", 0},
        {".", 0},
        {"", 0},
        {"1E+15", 1e15},
        {"1.5E-3", 0.0015},
        {"2E", 2},
        {"2E+", 2},
        {"2Ex", 2},
        {"007", 7},
        {"x5", 0},
        {"4.94065645841247E-324", 4.94065645841247E-324},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(ParseNumber, OverflowGivesInfinityAndUnderflowZero) {
    EXPECT_EQ(ParseNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseNumber("1E+99999999999999999999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseNumber("1.79769313486232E+308"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseNumber("1E-400"), 0.0);
    EXPECT_EQ(ParseNumber("0.00000000000000000000000000000000000001E-300"), 0.0);
    EXPECT_EQ(ParseNumber("-1E-99999999999"), 0.0);
}

TEST(StandardText, WritesFifteenDigitsWithTheSignPosition) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {7, " 7"},
        {-3, "-3"},
        {0, " 0"},
        {-0.0, " 0"},
        {2.5, " 2.5"},
        {100, " 100"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {1e15, " 1E+15"},
        {1e15 - 1, " 999999999999999"},
        {1234567890123456, " 1.23456789012346E+15"},
        {-1.5e-300, "-1.5E-300"},
        {1e100, " 1E+100"},
        {9.999999999999999e14, " 1E+15"},  // rounds up into exponent form
        {0.99999999999999999, " 1"},
        {3.14159265358979, " 3.14159265358979"},
        {2.71828182845905, " 2.71828182845905"},
        {std::acos(-1.0), " 3.14159265358979"},
    };
    for (const auto& c : cases) EXPECT_EQ(StandardText(c.value), c.text) << c.value;
    EXPECT_EQ(StandardText(std::int32_t{7}), " 7");
    EXPECT_EQ(StandardText(std::int32_t{-12}), "-12");
    EXPECT_EQ(StandardText(std::int32_t{200}), " 200");
}

TEST(NumberText, PutsAZeroBeforeALeadingPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},    {-0.25, "-0.25"}, {7, "7"},
        {-3, "-3"},      {0, "0"},         {-0.0, "0"},
        {1e15, "1E+15"}, {-0.5, "-0.5"},   {1.0 / 3, "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    EXPECT_EQ(NumberText(ParseNumber("007")), "7");
}

TEST(NumberText, ReadsBackAsTheValueRoundedToFifteenDigits) {
    for (double v :
         {1.0 / 3, 2.0 / 7, -1e-7, 123456.789, 6.02214076e23, 5e-324, 1.797693134862314e308, 1e-5, 0.1 + 0.2}) {
        const std::string text = NumberText(v);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.14e", v);  // C locale: nothing has changed it here
        EXPECT_EQ(ParseNumber(text), std::strtod(expected, nullptr)) << text;
    }
}

TEST(InRange, EndsWhereTheTextRoundsPastTheLargestReal) {
    EXPECT_TRUE(InRange(1.797693134862314e308));
    EXPECT_FALSE(InRange(std::numeric_limits<double>::max()));
    EXPECT_FALSE(InRange(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(InRange(std::nan("")));
    EXPECT_TRUE(InRange(std::numeric_limits<double>::denorm_min()));
}

// Qt sets the locale from the environment at start-up; numbers must not care.
TEST(NumberText, IgnoresACommaDecimalLocale) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(NumberText(2.5), "2.5");
    EXPECT_EQ(StandardText(-0.25), "-.25");
    EXPECT_EQ(ParseNumber("2.5"), 2.5);
    EXPECT_TRUE(IsNumber("2.5"));
    std::setlocale(LC_ALL, "C");
}

}  // namespace
