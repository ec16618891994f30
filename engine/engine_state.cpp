// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_state.h"

namespace orvane_module {

// Holds the engine's one state and fills its lookup tables on the first call only.
EngineState engine;

}  // namespace orvane_module
