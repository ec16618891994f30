// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system the program runs on, chosen before the application
// object connects to one.
#pragma once

#include <string>

struct xcb_connection_t;

// Prefers X11 (Xwayland under a Wayland session) wherever an X display is
// given and the user has not chosen a platform with QT_QPA_PLATFORM; Wayland
// is then the fallback.
void PreferX11();

// Whether one of the displays that the program will try answers, checked
// before the application object is made, which would abort where none does.
class DisplayCheck {
public:
    DisplayCheck(int argc, char* argv[]);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Where none answers, the line that says so and names those tried. ""
    // where one answers, and where the user chose a platform other than X11
    // and Wayland, or one on the command line: Qt then reports on it itself.
    const std::string& Failure() const { return failure_; }

private:
    // Held until the application has a connection of its own: an X server
    // whose only client leaves resets, and meanwhile keeps a new connection
    // waiting for some 40 ms or refuses it.
    xcb_connection_t* x_ = nullptr;
    std::string failure_;
};
