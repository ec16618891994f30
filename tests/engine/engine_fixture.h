// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh engine, as at process start after the main window loaded, talking
// to fake windows.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/orvane_module.h"
#include "tests/support/fake_windows.h"

namespace orvane_module {

// A kind in failure output: its name and the number the table holds.
inline void PrintTo(TokenKind kind, std::ostream* out) {
    const char* name = "?";
    switch (kind) {
        case TokNone: name = "TokNone"; break;
        case TokNumber: name = "TokNumber"; break;
        case TokConstant: name = "TokConstant"; break;
        case TokOperator: name = "TokOperator"; break;
        case TokFunction: name = "TokFunction"; break;
        case TokBracket: name = "TokBracket"; break;
        case TokVariable: name = "TokVariable"; break;
    }
    *out << name << " (" << static_cast<int>(kind) << ")";
}

}  // namespace orvane_module

namespace orvane_test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        orvane_module::engine = orvane_module::EngineState{};
        orvane_module::InitVocabulary();
        orvane_module::engineWindows = &fake;
    }
    void TearDown() override { orvane_module::engineWindows = nullptr; }

    // Types the text into the expression box and presses Evaluate.
    void Evaluate(const std::string& text) {
        fake.text1 = text;
        orvane_module::EvaluateExpression();
    }
    // The same with Tokens or Trace.
    using RequestFlag = bool orvane_module::EngineState::*;
    void EvaluateWith(RequestFlag flag, const std::string& text) {
        orvane_module::engine.*flag = true;
        Evaluate(text);
        orvane_module::engine.*flag = false;
    }
    // Splits and classifies a text already in standard form.
    static void Classify(const std::string& text) {
        orvane_module::SplitTokens(text);
        orvane_module::ClassifyTokens();
    }

    FakeWindows fake;
};

// Texts with visible line breaks in failure output.
inline const std::string cr = "\r";
inline const std::string crlf = "\r\n";

}  // namespace orvane_test
