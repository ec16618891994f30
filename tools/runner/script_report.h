// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's report of the program after one step: one JSON object.
#pragma once

#include <QJsonObject>

#include "tools/runner/script_user.h"

namespace orvane_ui {
class mathForm1;
}

namespace orvane_runner {

QJsonObject Report(const orvane_ui::mathForm1& window, const StepLog& log);

}  // namespace orvane_runner
