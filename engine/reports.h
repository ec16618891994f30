// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three reports: token list, trace and vocabulary.
#pragma once

namespace orvane_module {

void BuildTokenList();
void ShowTokenList();
void ShowVocabulary();
void ShowTrace();

}  // namespace orvane_module
