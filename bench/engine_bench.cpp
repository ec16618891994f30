// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of one whole evaluation, through windows that only record.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "engine/orvane_module.h"
#include "tests/support/fake_windows.h"

namespace {

using namespace orvane_module;

const std::string sample = "int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)";

// 200 tokens in 500 characters, the most the text checks admit: a function,
// then 100 operands joined by 99 operators of mixed precedence, so every
// step scans the whole remaining table.
std::string LongestExpression() {
    const char* operators[] = {"+", "*", "-", "/"};
    std::string text = "sin 7";
    for (int i = 1; i < 100; ++i) text += std::string(" ") + operators[i % 4] + " 12";
    return text;
}

void Evaluate(benchmark::State& state, const std::string& expression) {
    orvane_test::FakeWindows fake;
    engine = EngineState{};
    InitVocabulary();
    engineWindows = &fake;
    fake.text1 = expression;
    for (auto _ : state) {
        EvaluateExpression();
        benchmark::DoNotOptimize(engine.resultText);
    }
    if (!engine.errorText.empty()) {
        std::cerr << engine.errorText << '\n';
        state.SkipWithError("the expression gives a message, not a result");
    }
    state.counters["chars"] = static_cast<double>(expression.size());
    engineWindows = nullptr;
}

void BM_SampleExpression(benchmark::State& state) { Evaluate(state, sample); }
void BM_Longest200Tokens(benchmark::State& state) { Evaluate(state, LongestExpression()); }
// A short line as a script pipes it to orvane-eval, many to a run.
void BM_ShortLine(benchmark::State& state) { Evaluate(state, "17 * 3 + 2 - 8 / 4"); }
BENCHMARK(BM_SampleExpression);
BENCHMARK(BM_Longest200Tokens);
BENCHMARK(BM_ShortLine);

}  // namespace

BENCHMARK_MAIN();
