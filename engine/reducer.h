// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reducer: the value of a checked token table, computed in place.
#pragma once

#include <cstdint>

namespace orvane_module {

void ComputeResult();
void SubstituteConstants();
void SubstituteVariables();
void FindInnermostGroup();
void ReduceGroup();
void CloseUpTokens(std::int16_t from, std::int16_t count);
bool ChooseOperation();
void ApplyOperation();

}  // namespace orvane_module
