// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What must hold after any evaluation, whatever the input: checked by the
// fuzz targets, which abort on the first violation.
#pragma once

#include <string>

#include "tests/support/fake_windows.h"

namespace orvane_fuzz {

// Whether the text is exactly one of the engine's messages, with its number
// or token where the message has one.
bool IsEngineMessage(const std::string& text);

// Whether the text is in the form NumberText writes.
bool IsNumberTextForm(const std::string& text);

// Aborts with a description when the state or the windows break a rule.
void CheckAfterEvaluation(const orvane_test::FakeWindows& fake);

}  // namespace orvane_fuzz
