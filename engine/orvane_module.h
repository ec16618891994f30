// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole expression engine in one include, for the engine's tests, the
// fuzz targets and the benchmarks. The windows include only the headers they
// use.
#pragma once

#include "driver.h"
#include "engine_state.h"
#include "engine_windows.h"
#include "messages.h"
#include "number_text.h"
#include "prepare.h"
#include "reducer.h"
#include "reports.h"
#include "syntax.h"
#include "text_ops.h"
#include "tokens.h"
#include "variables.h"
#include "vocabulary.h"
