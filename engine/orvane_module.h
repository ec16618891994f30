// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole expression engine, for the windows and the tests.
#pragma once

#include "engine/driver.h"
#include "engine/engine_state.h"
#include "engine/engine_windows.h"
#include "engine/messages.h"
#include "engine/number_text.h"
#include "engine/prepare.h"
#include "engine/reducer.h"
#include "engine/reports.h"
#include "engine/syntax.h"
#include "engine/text_ops.h"
#include "engine/tokens.h"
#include "engine/variables.h"
