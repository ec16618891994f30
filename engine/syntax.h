// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of the classified token table for terms in the wrong place.
#pragma once

namespace orvane_module {

// Reads the classified table; errorText names the token marked last when a term stands in the wrong place, and
// errorToken holds its number.
void CheckTokenSyntax();

}  // namespace orvane_module
