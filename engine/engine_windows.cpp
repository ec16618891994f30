// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_windows.h"

#include <string_view>

#include "engine_state.h"

namespace orvane_module {

// Holds the one pointer through which the engine reaches its windows, null until it is set, and
// builds the caption that puts a message under a line break.
EngineWindows* engineWindows = nullptr;

void EngineWindows::ShowResult(const std::string& message) {
    static constexpr std::string_view indent = "        ";
    std::string caption;
    caption.reserve(crText.size() + indent.size() + message.size());
    caption.append(crText).append(indent).append(message);
    SetLabel3Caption(caption);
}

}  // namespace orvane_module
