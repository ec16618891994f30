// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The token table: splitting, classifying, joining. An empty token or an
// eleventh variable ends classification with its message; an unrecognised
// token is named only while errorText is "", and classification goes on.
#pragma once

#include <string>

namespace orvane_module {

// Empties token slots 0..199, then fills tokens and tokenCount from text's words; errorText at the 201st.
void SplitTokens(const std::string& text);
// Sets tokenTypes by vocabWords, IsNumber, letterNames; numbers as NumberText; varNames, varCount; errorText as above,
// errorToken the token it names.
void ClassifyTokens();
// Sets text to tokens 0..tokenCount-1 joined by single spaces; reads nothing else, sets no errorText.
void JoinTokens(std::string& text);

}  // namespace orvane_module
