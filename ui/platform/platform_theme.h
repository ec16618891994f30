// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which platform theme plugins the application object may load, read from
// the environment and the plugin folders before it is made.
#pragma once

namespace orvane_ui {

// Whether a theme plugin that may load, by the user's choice
// (QT_QPA_PLATFORMTHEME, -platformtheme) or the desktop's
// (XDG_CURRENT_DESKTOP), resolves a font while the application object is
// made, or may do so: qt6ct does, GTK 3's does from Qt 6.5 on, and so may
// any plugin not known here.
bool ThemeMayResolveFontsWhileStarting(int argc, char* argv[]);

}  // namespace orvane_ui
