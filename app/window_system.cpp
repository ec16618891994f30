// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <QByteArray>
#include <QtGlobal>

// The main window's fixed start position, the dialog's centring on it and
// title bars without minimise and maximise buttons can only be asked of an
// X11 window manager; a Wayland compositor places and decorates windows as it
// sees fit. Only the environment is read: no connection is tried here.
void PreferX11() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}
