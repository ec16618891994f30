// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The character set the program runs in, settled before the application
// object takes its locale from the environment.
#pragma once

// Where the environment's locale has no UTF-8 character set (C or unset, as
// on a minimal machine), names the UTF-8 form of the same locale, or
// C.UTF-8, in the environment, so that Qt need not switch to one itself and
// print a notice about it. Numbers never take their form from the locale.
void UseUtf8Characters();
