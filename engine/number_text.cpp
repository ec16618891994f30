// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "text_ops.h"

// Every conversion here is locale-free (std::to_chars / std::from_chars):
// the decimal point is "." whatever the machine's regional settings.

namespace orvane_module {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void StripTrailingZeros(std::string& digits) {
    if (digits.find('.') == std::string::npos) return;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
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

bool InRange(double value) { return std::isfinite(value) && std::isfinite(ParseNumber(NumberText(value))); }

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

    // Fifteen significant digits; the exponent is that of the rounded value.
    char buffer[400];
    auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string text(buffer, scientific.ptr);
    const auto e = text.find('e');
    int exponent = 0;
    const char* power = text.data() + e + 2;  // after "e" and its sign
    std::from_chars(power, text.data() + text.size(), exponent);
    if (text[e + 1] == '-') exponent = -exponent;

    std::string digits;
    if (exponent > -5 && exponent < 15) {
        auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 14 - exponent);
        digits.assign(buffer, fixed.ptr);
        StripTrailingZeros(digits);
        if (digits.starts_with("0.")) {
            digits.erase(0, 1);
        } else if (digits.starts_with("-0.")) {
            digits.erase(1, 1);
        }
    } else {
        digits = text.substr(0, e);
        StripTrailingZeros(digits);
        // to_chars writes the exponent with its sign and two digits or more.
        digits += 'E';
        digits.append(text, e + 1);
    }
    return value < 0 ? digits : " " + digits;
}

std::string StandardText(std::int32_t value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

std::string NumberText(double value) {
    std::string s = TrimSpaces(StandardText(value));
    if (s.starts_with('.')) {
        s.insert(0, "0");
    } else if (s.starts_with("-.")) {
        s.insert(1, "0");
    }
    return s;
}

}  // namespace orvane_module
