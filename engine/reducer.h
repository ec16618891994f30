// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reducer: the value of a checked token table, computed in place. Each
// caller stops as soon as errorText is not "".
#pragma once

#include <cstdint>

namespace orvane_module {

// Sets finalResult to 0, reduces the table to one token and sets finalResult to its value; stops at errorText.
void ComputeResult();
// Rewrites each constant token as its number; errorText for a constant not in the vocabulary ends the scan.
void SubstituteConstants();
// Rewrites each variable token as NumberText of its varValues slot; errorText for a name not in varNames; goes on.
void SubstituteVariables();
// Sets groupStart, groupEnd, groupLen, groupBracketed: the leftmost deepest group or all; errorText if it is empty.
void FindInnermostGroup();
// Applies the group's operations in place until one token is left, then drops its brackets; errorText if none fits.
void ReduceGroup();
// Removes count slots at from: later tokens move down, freed slots are emptied; lowers tokenCount, groupEnd, groupLen.
void CloseUpTokens(std::int16_t from, std::int16_t count);
// Sets opIndex and opWidth to the group's next operation; false, and nothing set, when there is none.
bool ChooseOperation();
// Sets stepResult for the operation at opIndex, appends its trace line while traceOn; errorText if refused or unfit.
void ApplyOperation();

}  // namespace orvane_module
