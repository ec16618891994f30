// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine_state.h"
#include "engine_windows.h"

namespace orvane_module {

namespace {

// The text padded with spaces, or cut, to exactly `width` characters.
std::string Column(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The label of a kind in the reports; none for TokNone.
const char* KindLabel(TokenKind kind) {
    switch (kind) {
        case TokNone: return nullptr;
        case TokNumber: return "number";
        case TokConstant: return "constant";
        case TokOperator: return "operator";
        case TokFunction: return "function";
        case TokBracket: return "bracket";
        case TokVariable: return "variable";
    }
    return nullptr;  // no other value is ever stored
}

}  // namespace

// A token that classification did not recognise keeps the kind column of
// the line above it.
// The columns are written straight into the list, which keeps its storage
// from one evaluation to the next: the number as the standard conversion
// writes it (a space, then the digits), each column padded with spaces.
void BuildTokenList() {
    constexpr std::size_t numberWidth = 8;
    constexpr std::size_t kindWidth = 20;
    std::string& list = engine.tokenListText;
    const std::string_view cr = crText;
    std::size_t length = 0;
    for (std::int16_t i = 0; i < engine.tokenCount; ++i) {
        length += numberWidth + kindWidth + engine.tokens[i].size() + cr.size();
    }
    // The whole list at once, in spaces, and then what is not space.
    list.assign(length, ' ');
    char* out = list.data();
    std::string_view kindCol;
    for (std::int16_t i = 0; i < engine.tokenCount; ++i) {
        if (const char* label = KindLabel(engine.tokenTypes[i])) kindCol = label;
        std::to_chars(out + 1, out + numberWidth, i + 1);
        out += numberWidth;
        std::copy(kindCol.begin(), kindCol.end(), out);
        out += kindWidth;
        const std::string& token = engine.tokens[i];
        out = std::copy(token.begin(), token.end(), out);
        out = std::copy(cr.begin(), cr.end(), out);
    }
}

void ShowTokenList() {
    if (engine.tokenListText.empty()) engine.tokenListText = "nothing to see";
    engineWindows->ShowReportBox(engine.tokenListText, "Token List");
}

void ShowVocabulary() {
    std::string report;
    std::string kindCol;
    for (std::int16_t i = 0; i <= engine.vocabLast; ++i) {
        const TokenKind kind = engine.vocabTypes[i];
        if (kind == TokConstant || kind == TokOperator || kind == TokFunction) kindCol = KindLabel(kind);
        kindCol = Column(kindCol, 20);
        report.append(kindCol).append(engine.vocabWords[i]).append(crText);
    }
    report.append("variable             <x>  <y>  etc.").append(crText);
    report += "parentheses      (   )  as required";
    engineWindows->ShowReportBox(report, "Vocabulary");
}

void ShowTrace() {
    engineWindows->ShowReportBox(engine.traceText, "Trace");
    engine.traceText.clear();
}

}  // namespace orvane_module
