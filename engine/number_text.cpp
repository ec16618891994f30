// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// Every conversion here is locale-free (std::to_chars / std::from_chars):
// the decimal point is "." whatever the machine's regional settings.

namespace orvane_module {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits of a finite real that is not zero, rounded to 15,
// without trailing zeros, and the decimal exponent of the first of them.
struct Digits {
    std::array<char, 17> digit{};
    int count = 0;
    int exponent = 0;
};

// Reads to_chars' scientific form of a magnitude: "d.ddde+XX" or "de-XX".
Digits ReadScientific(const char* text, const char* end) {
    Digits d;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') d.digit[static_cast<std::size_t>(d.count++)] = *p;
    }
    const bool negative = p[1] == '-';
    std::from_chars(p + 2, end, d.exponent);
    if (negative) d.exponent = -d.exponent;
    while (d.count > 1 && d.digit[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
    return d;
}

Digits SignificantDigits(double value) {
    const double magnitude = std::fabs(value);
    char buffer[64];
    // A whole number below 1E+15 is exact: its digits are those of the
    // integer, the commonest case and the cheapest.
    if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        const auto whole = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(magnitude));
        Digits d;
        d.exponent = static_cast<int>(whole.ptr - buffer) - 1;
        d.count = d.exponent + 1;
        std::copy(buffer, whole.ptr, d.digit.begin());
        while (d.count > 1 && d.digit[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
        return d;
    }
    // The shortest text that reads back as a normal real lies within half a
    // unit in its last place, less than half a step of the 15th digit: where
    // it has 15 digits or fewer, no other 15-digit text is nearer, and it is
    // the rounding. Otherwise the digits are rounded to 15 (once, slower).
    if (std::isnormal(magnitude)) {
        const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
        const Digits d = ReadScientific(buffer, shortest.ptr);
        if (d.count <= 15) return d;
    }
    const auto rounded = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    return ReadScientific(buffer, rounded.ptr);
}

// The longest text written: a sign, a "0", a point, three zeros and 15
// digits, or a sign, 15 digits, a point, "E", a sign and three digits.
constexpr std::size_t maxWritten = 32;

// Writes the digits after the sign position: positional from 1E-04 up to
// 15 whole digits, else the exponent form; below 1 a "0" before the point
// only when asked (NumberText asks, the standard conversion does not).
char* WriteMagnitude(char* out, const Digits& d, bool zeroBeforePoint) {
    const auto digit = [&d](int i) { return d.digit[static_cast<std::size_t>(i)]; };
    if (d.exponent > -5 && d.exponent < 15) {
        if (d.exponent < 0) {
            if (zeroBeforePoint) *out++ = '0';
            *out++ = '.';
            for (int i = d.exponent + 1; i < 0; ++i) *out++ = '0';
            for (int i = 0; i < d.count; ++i) *out++ = digit(i);
            return out;
        }
        for (int i = 0; i <= d.exponent; ++i) *out++ = i < d.count ? digit(i) : '0';
        if (d.count > d.exponent + 1) {
            *out++ = '.';
            for (int i = d.exponent + 1; i < d.count; ++i) *out++ = digit(i);
        }
        return out;
    }
    *out++ = digit(0);
    if (d.count > 1) {
        *out++ = '.';
        for (int i = 1; i < d.count; ++i) *out++ = digit(i);
    }
    *out++ = 'E';
    *out++ = d.exponent < 0 ? '-' : '+';
    const int power = d.exponent < 0 ? -d.exponent : d.exponent;
    if (power < 10) *out++ = '0';
    return std::to_chars(out, out + 4, power).ptr;
}

// The magnitude of a decimal text that from_chars found out of range: above
// the largest real (true) or below the smallest (false). `body` is unsigned
// digits with an optional point and an optional exponent part.
bool Overflows(std::string_view body) {
    long long exponent = 0;
    const auto e = body.find('E');
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        bool negative = false;
        if (body[i] == '+' || body[i] == '-') negative = body[i++] == '-';
        for (; i < body.size(); ++i) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (body[i] - '0');
        }
        if (negative) exponent = -exponent;
        body = body.substr(0, e);
    }
    // Decimal exponent of the leading significant digit.
    long long lead = 0;
    const auto point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    const auto firstSignificant = whole.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos) {
        lead = static_cast<long long>(whole.size() - firstSignificant) - 1;
    } else if (point != std::string_view::npos) {
        const std::string_view fraction = body.substr(point + 1);
        lead = -static_cast<long long>(fraction.find_first_not_of('0')) - 1;
    }
    return lead + exponent > 0;
}

}  // namespace

double ParseNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::size_t start = i;
    bool sawDigit = false;
    bool sawPoint = false;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            sawDigit = true;
        } else if (text[i] == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        ++i;
    }
    if (!sawDigit) return 0.0;

    // Up to 15 digits without a point or an exponent: a whole number that a
    // real holds exactly, read without the general conversion.
    if (!sawPoint && i - start <= 15 && (i == text.size() || text[i] != 'E')) {
        std::uint64_t whole = 0;
        for (std::size_t k = start; k < i; ++k) whole = whole * 10 + static_cast<std::uint64_t>(text[k] - '0');
        const auto value = static_cast<double>(whole);
        return negative ? -value : value;
    }

    if (i < text.size() && text[i] == 'E') {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }

    const std::string_view body = text.substr(start, i - start);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        value = Overflows(body) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

bool InRange(double value) {
    if (!std::isfinite(value)) return false;
    // Below 1E+308 the 15-digit text cannot round past the largest real.
    if (std::fabs(value) < 1e308) return true;
    return std::isfinite(ParseNumber(NumberText(value)));
}

bool IsPlainWhole(std::string_view text) {
    if (text.empty() || text.size() > 15 || (text[0] == '0' && text.size() > 1)) return false;
    return std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsNumber(std::string_view text) {
    for (const char c : text) {
        if (!IsDigit(c) && c != '.' && c != '+' && c != '-') return false;
    }
    const double value = ParseNumber(text);
    if (!InRange(value)) return false;
    return text.find('0') != std::string_view::npos || value != 0.0;
}

std::string StandardText(double value) {
    if (value == 0.0) return " 0";  // negative zero too
    if (!std::isfinite(value)) return std::isnan(value) ? " nan" : (value > 0 ? " inf" : "-inf");
    char buffer[maxWritten];
    buffer[0] = value < 0 ? '-' : ' ';
    const char* end = WriteMagnitude(buffer + 1, SignificantDigits(value), false);
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

std::string StandardText(std::int32_t value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

void WriteNumberText(double value, std::string& out) {
    if (value == 0.0) {
        out.assign("0");
    } else if (!std::isfinite(value)) {
        out.assign(std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf"));
    } else {
        char buffer[maxWritten];
        char* start = buffer;
        if (value < 0) *start++ = '-';
        const char* end = WriteMagnitude(start, SignificantDigits(value), true);
        out.assign(buffer, static_cast<std::size_t>(end - buffer));
    }
}

std::string NumberText(double value) {
    std::string text;
    WriteNumberText(value, text);
    return text;
}

}  // namespace orvane_module
