// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Roles that assistive technology is told and that the widgets do not tell
// by themselves.
#pragma once

class QLabel;

namespace orvane_ui {

// Both windows are plain widgets, which would be reported as fillers: the
// main window is reported as a frame and the value dialog as a dialog. A
// label marked as a notification is reported as one, which a screen reader
// speaks each time it is shown, wherever the focus is.
void InstallAccessibleRoles();

// Before the label is first shown.
void MarkAsNotification(QLabel* label);

}  // namespace orvane_ui
