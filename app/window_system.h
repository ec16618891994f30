// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system the program runs on, chosen before the application
// object connects to one.
#pragma once

// Prefers X11 (Xwayland under a Wayland session) wherever an X display is
// given and the user has not chosen a platform with QT_QPA_PLATFORM; Wayland
// is then the fallback.
void PreferX11();
