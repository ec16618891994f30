// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Roles that assistive technology is told and that the widgets do not tell
// by themselves.
#pragma once

#include <QtGlobal>

class QLabel;
class QObject;
class QString;

namespace orvane_ui {

// Both windows are plain widgets, which would be reported as fillers: the
// main window is reported as a frame and the value dialog as a dialog. A
// label marked as a notification is reported as one, which a screen reader
// speaks each time it is shown, wherever the focus is.
void InstallAccessibleRoles();

// Before the label is first shown.
void MarkAsNotification(QLabel* label);

// Whether the toolkit can ask a screen reader to speak a text at once,
// wherever the focus is. Where it cannot, an outcome travels with the focus
// as the description of the box that receives it.
constexpr bool canAnnounce = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// Asks a screen reader to speak the text now, in the name of the source;
// without canAnnounce it does nothing.
void Announce(QObject* source, const QString& text);

}  // namespace orvane_ui
