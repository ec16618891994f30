// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole evaluations on one engine state, several in a row, through fake
// windows.
//
// Input: up to eight records separated by 0x1E. A record is a mode byte
// ('k' Tokens, 't' Trace, anything else Evaluate), the expression, then the
// dialog's answers, each after a 0x1F. An answer is handed back the way the
// value dialog would: trimmed when it is a number, "none" (noValueReply) as
// Exit, "end" as the program being ended during the wait, anything else as
// the close control.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/orvane_module.h"
#include "tests/fuzz/fuzz_invariants.h"
#include "tests/support/fake_windows.h"

namespace {

using namespace orvane_module;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The expression box takes at most 1000 characters.
std::string FirstThousandCharacters(std::string_view text) {
    std::size_t characters = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80 && ++characters > 1000) break;
    }
    return std::string(text.substr(0, i));
}

std::string DialogReply(std::string_view answer) {
    if (IsAcceptableValue(answer)) return TrimSpaces(answer);
    if (answer == noValueReply) return std::string(noValueReply);
    if (answer == "end") return orvane_test::FakeWindows::endProgram;
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine = EngineState{};
    InitVocabulary();
    orvane_test::FakeWindows fake;
    engineWindows = &fake;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    auto records = Split(input, '\x1e');
    if (records.size() > 8) records.resize(8);
    for (std::string_view record : records) {
        if (record.empty()) continue;
        const char mode = record[0];
        const auto fields = Split(record.substr(1), '\x1f');
        fake.text1 = FirstThousandCharacters(fields[0]);
        fake.answers.clear();
        for (std::size_t i = 1; i < fields.size(); ++i) fake.answers.push_back(DialogReply(fields[i]));
        fake.boxes.clear();
        engine.showTokens = mode == 'k';
        engine.traceOn = mode == 't';
        EvaluateExpression();
        engine.showTokens = engine.traceOn = false;
        if (engine.windowsClosed) break;  // the program has ended
        orvane_fuzz::CheckAfterEvaluation(fake);
    }
    engineWindows = nullptr;
    return 0;
}
