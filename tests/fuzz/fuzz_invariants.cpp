// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/fuzz_invariants.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/orvane_module.h"

namespace orvane_fuzz {

using orvane_module::engine;

namespace {

// The expression and the message are printed with the broken rule, so that a failure can be
// understood from the output; the abort is what makes the fuzzer record the input as a crash.
[[noreturn]] void Fail(const char* rule, const std::string& detail) {
    std::fprintf(stderr, "invariant broken: %s\n  %s\n  expression: [%s]\n  errorText: [%s]\n", rule, detail.c_str(),
                 engine.exprText.c_str(), engine.errorText.c_str());
    std::abort();
}

// The test for empty text is needed because all_of is true of an empty range. Callers rely on it
// before they read a first or last digit.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// prefix + " " + digits + suffix, the number without a leading zero.
bool NumberedMessage(std::string_view text, std::string_view prefix, std::string_view suffix) {
    if (!text.starts_with(prefix) || !text.ends_with(suffix)) return false;
    // The two extra characters are the space and at least one digit. This also rules out a text so
    // short that prefix and suffix share characters, and it makes both reads of middle[0] valid.
    if (text.size() < prefix.size() + suffix.size() + 2) return false;
    std::string_view middle = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    if (middle[0] != ' ') return false;
    middle.remove_prefix(1);
    // The numbers count from 1, so a lone 0 is refused along with leading zeros.
    return AllDigits(middle) && middle[0] != '0';
}

// This is a plain search for the letters, so it would also match inside a word; it suits texts
// whose words are known.
bool ContainsNonFinite(const std::string& text) {
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

}  // namespace

// A message fits if it equals a fixed text, frames a number without a leading zero, or has the
// head and tail of one of the two framed messages. Anything may stand between head and tail of the
// unrecognised constant, since a token is quoted there.
bool IsEngineMessage(const std::string& text) {
    namespace messages = orvane_module::messages;
    for (const std::string_view message : messages::fixedMessages) {
        if (text == message) return true;
    }
    for (const messages::Framed& message : messages::numberedMessages) {
        if (NumberedMessage(text, message.head, message.tail)) return true;
    }
    // The length test keeps head and tail from sharing characters; without it, the unsigned
    // subtraction for the slot below could wrap around.
    const auto framedBy = [&](messages::Framed message) {
        return text.starts_with(message.head) && text.ends_with(message.tail) &&
               text.size() >= message.head.size() + message.tail.size();
    };
    if (framedBy(messages::emptyToken)) {
        const std::string_view slot = std::string_view(text).substr(
            messages::emptyToken.head.size(),
            text.size() - messages::emptyToken.head.size() - messages::emptyToken.tail.size());
        // Slot 0 is valid here, as slots count from 0, which is why this message is not checked as
        // a numbered one.
        return AllDigits(slot);
    }
    return framedBy(messages::unrecognisedConstant);
}

// Accepts the one way in which a value may be written: "0.5", "-3" and "1.5E+20" pass, while ".5",
// "2.50", "007" and "1E+5" fail.
bool IsNumberTextForm(const std::string& text) {
    std::string_view t = text;
    if (t.starts_with('-')) t.remove_prefix(1);
    const auto e = t.find('E');
    // Without an E, e is npos and substr takes the whole text; the same holds for the point two
    // lines below.
    const std::string_view mantissa = t.substr(0, e);
    const auto point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    if (!AllDigits(whole) || (whole.size() > 1 && whole[0] == '0')) return false;
    if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        if (!AllDigits(fraction) || fraction.back() == '0') return false;
    }
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') digits += c;
    }
    // Leading zeros do not count towards the 15 digits: "0.0012" gives the digits 00012, the first
    // significant one is at index 3, and 2 remain.
    const auto firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) return text == "0";  // zero, never "-0"
    if (digits.size() - firstSignificant > 15) return false;
    if (e == std::string_view::npos) return whole.size() <= 15;
    // Exponent form: one digit before the point, a signed exponent of two or more digits.
    const std::string_view power = t.substr(e + 1);
    return whole.size() == 1 && whole != "0" && power.size() >= 3 && (power[0] == '+' || power[0] == '-') &&
           AllDigits(power.substr(1));
}

// Checks the outcome first, then the token table, then the shown texts, and aborts at the first
// broken rule. It relies on the caller to empty the boxes before each evaluation, or an old trace
// box would be searched again.
void CheckAfterEvaluation(const orvane_test::FakeWindows& fake) {
    if (engine.evaluationRunning) Fail("evaluation still marked running", "");
    // An evaluation ends in one of three ways: with neither text, when the input was empty, with a
    // result, or with a message. A result and a message together are a fault, checked in the last
    // branch.
    const bool emptyInput = engine.errorText.empty() && engine.resultText.empty();
    if (emptyInput) {
        if (fake.text1 != orvane_module::messages::askForExpression || !fake.label3.empty())
            Fail("empty outcome", fake.label3);
    } else if (engine.errorText.empty()) {
        if (!IsNumberTextForm(engine.resultText)) Fail("result not in NumberText form", engine.resultText);
        // The comparison is exact, so the stored result must be the very value that its text of at
        // most 15 digits stands for; a value with digits beyond those would fail.
        if (orvane_module::ParseNumber(engine.resultText) != engine.finalResult)
            Fail("result does not read back", engine.resultText);
        if (orvane_module::NumberText(engine.finalResult) != engine.resultText)
            Fail("result text differs", engine.resultText);
        if (fake.label3 != "\r        " + engine.resultText) Fail("label shows no result", fake.label3);
    } else {
        if (!IsEngineMessage(engine.errorText)) Fail("unknown message", engine.errorText);
        if (!engine.resultText.empty()) Fail("result with a message", engine.resultText);
        if (fake.label3 != "\r        " + engine.errorText) Fail("label shows no message", fake.label3);
    }
    // The count is checked before the loops below use it as an index into the table.
    if (engine.tokenCount < 0 || engine.tokenCount > orvane_module::maxTokens)
        Fail("token count", std::to_string(engine.tokenCount));
    // The loop includes tokenSlotLast. Slots past the end must be empty because an operation at
    // the end of a full table reads the slot after it.
    for (int i = engine.tokenCount; i <= orvane_module::tokenSlotLast; ++i) {
        if (!engine.tokens[i].empty() || engine.tokenTypes[i] != orvane_module::TokNone) {
            Fail("slot beyond the table not empty", std::to_string(i) + ": " + engine.tokens[i]);
        }
    }
    for (int i = 0; i < engine.tokenCount; ++i) {
        // The reducer writes its results back into the table, so this covers intermediate values
        // as well as typed numbers.
        if (engine.tokenTypes[i] == orvane_module::TokNumber && !IsNumberTextForm(engine.tokens[i])) {
            Fail("number token not in NumberText form", engine.tokens[i]);
        }
    }
    // Shown texts never hold a non-finite number; the expression itself may
    // hold any letters, so only what the engine wrote is searched.
    if (ContainsNonFinite(fake.label3) && engine.errorText.empty()) Fail("non-finite result", fake.label3);
    // The trace is searched after a message too, as steps may have been recorded before the error.
    if (ContainsNonFinite(engine.traceText)) Fail("non-finite trace", engine.traceText);
    // ShowTrace empties traceText once it has shown it, so a trace already shown is found in its
    // box alone.
    for (const auto& box : fake.boxes) {
        if (box.title == "Trace" && ContainsNonFinite(box.text)) Fail("non-finite trace box", box.text);
    }
    // The search starts at the line with "where", so letters in the text before it cannot be
    // mistaken for a value; without that line there is nothing to search.
    const auto where = fake.text2.find("\r\nwhere");
    if (where != std::string::npos && ContainsNonFinite(fake.text2.substr(where))) Fail("non-finite value", fake.text2);
}

}  // namespace orvane_fuzz
