// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three reports: token list, trace and vocabulary. None of them sets
// errorText.
#pragma once

namespace orvane_module {

// Sets tokenListText to one line per token: its number, kind and text in columns.
void BuildTokenList();
// Shows tokenListText in the "Token List" box, after setting it to "nothing to see" when it is "".
void ShowTokenList();
// Shows the vocabulary from vocabWords and vocabTypes in the "Vocabulary" box; writes nothing.
void ShowVocabulary();
// Shows traceText in the "Trace" box, then empties it.
void ShowTrace();

}  // namespace orvane_module
