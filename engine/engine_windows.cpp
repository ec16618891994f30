// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_windows.h"

#include "engine_state.h"

namespace orvane_module {

EngineWindows* windows = nullptr;

void EngineWindows::ShowResult(const std::string& message) { SetLabel3Caption(engine.crText + "        " + message); }

}  // namespace orvane_module
