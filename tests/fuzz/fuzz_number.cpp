// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number conversions on arbitrary texts and on arbitrary doubles.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "tests/fuzz/fuzz_invariants.h"

namespace {

using namespace orvane_module;

// Takes no return path, so a broken rule ends the process with the offending text printed first;
// callers need no handling after it.
[[noreturn]] void Fail(const char* rule, const std::string& detail) {
    std::fprintf(stderr, "invariant broken: %s: [%s]\n", rule, detail.c_str());
    std::abort();
}

// The value rounded to 15 significant digits, by an independent route.
double Rounded(double value) {
    // Precision 14 in scientific form means one digit before the point and 14 after it, 15 in all:
    // 2.0 / 3 becomes 6.66666666666667e-01. The longest result, with sign and three-digit
    // exponent, is 22 characters.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    double rounded = 0;
    // The largest double, 1.7976931348623157e308, rounds up to 1.79769313486232e+308, which no
    // double holds. The infinity returned here tells CheckFinite to expect InRange to refuse the
    // value.
    if (std::from_chars(buffer, end, rounded).ec == std::errc::result_out_of_range) {
        return value < 0 ? -HUGE_VAL : HUGE_VAL;  // rounds past the largest real
    }
    return rounded;
}

void CheckFinite(double value) {
    const std::string text = NumberText(value);
    const std::string standard = StandardText(value);
    if (!orvane_fuzz::IsNumberTextForm(text)) Fail("NumberText form", text);
    // Non-negative values must carry a space where the minus would stand. Negative zero counts as
    // non-negative here, since -0.0 < 0 is false.
    if (standard[0] != (value < 0 ? '-' : ' ')) Fail("sign position", standard);
    const double back = ParseNumber(text);
    // Drops the sign column's space but keeps a minus, then requires both text forms to read back
    // as the same value.
    if (ParseNumber(std::string_view(standard).substr(standard[0] == ' ' ? 1 : 0)) != back)
        Fail("standard reads back", standard);
    const double expected = Rounded(value);
    if (std::isfinite(expected)) {
        if (back != expected && (back != 0 || expected != 0)) Fail("reads back rounded", text);
        if (!InRange(value)) Fail("in range", text);
    } else if (InRange(value)) {
        Fail("rounds past the largest real yet in range", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double value = ParseNumber(text);
    if (std::isnan(value)) Fail("ParseNumber gave nan", std::string(text));
    if (IsNumber(text)) {
        if (!InRange(value)) Fail("IsNumber accepted a value out of range", std::string(text));
        CheckFinite(value);
    }
    // Also reaches texts that IsNumber refuses but ParseNumber still turns into a finite value.
    if (std::isfinite(value)) CheckFinite(value);

    // Reuses the first eight bytes as a raw bit pattern, reaching doubles that text input would
    // rarely produce. Infinities and nan are skipped because CheckFinite assumes a finite value.
    if (size >= sizeof(double)) {
        double bits;
        std::memcpy(&bits, data, sizeof bits);
        if (std::isfinite(bits)) CheckFinite(bits);
    }
    return 0;
}
