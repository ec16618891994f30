// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

// The main window's fixed start position, the dialog's centring on it and
// title bars without minimise and maximise buttons can only be asked of an
// X11 window manager; a Wayland compositor places and decorates windows as it
// sees fit. Only the environment is read: no connection is tried here.
void PreferX11() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Which window systems a platform list such as "xcb;wayland" names; none
// where it names any other platform as well.
struct WindowSystems {
    bool x = false;
    bool wayland = false;
};

WindowSystems Named(std::string_view platforms) {
    WindowSystems named;
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        std::string_view entry = platforms.substr(0, end);
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));  // a platform's own arguments follow a colon
        if (entry == "xcb") {
            named.x = true;
        } else if (entry == "wayland" || entry == "wayland-egl") {
            named.wayland = true;
        } else if (!entry.empty()) {
            return {};
        }
    }
    return named;
}

// Qt's own options, which name a platform or an X display of their own.
bool ChosenOnCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) arg.remove_prefix(1);
        if (arg == "-platform" || arg == "-display") return true;
    }
    return false;
}

// The socket of a Wayland display, found as the client library finds it: a
// path, or a name in the runtime directory. "" where it has none.
std::string WaylandSocket(const std::string& display) {
    if (display.starts_with('/')) return display;
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    return runtime.empty() ? "" : runtime + '/' + display;
}

// A compositor answers once it takes the connection; the client library
// asks no more of it when it connects.
bool WaylandAnswers(const std::string& socketPath) {
    sockaddr_un address{};
    if (socketPath.empty() || socketPath.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    const int endpoint = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (endpoint < 0) return false;
    const bool answers = connect(endpoint, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(endpoint);
    return answers;
}

}  // namespace

// The displays tried are those the application object will try: the user's
// QT_QPA_PLATFORM where it names X11 or Wayland, else the X display when one
// is given, and Wayland.
DisplayCheck::DisplayCheck(int argc, char* argv[]) {
    if (ChosenOnCommandLine(argc, argv)) return;
    const std::string platforms = Environment("QT_QPA_PLATFORM");
    const WindowSystems tried = platforms.empty() ? WindowSystems{true, true} : Named(platforms);
    if (!tried.x && !tried.wayland) return;
    // A Wayland socket handed over by the compositor is the client's to use once.
    if (tried.wayland && !Environment("WAYLAND_SOCKET").empty()) return;

    std::string unset;     // why X11 was not tried
    std::string displays;  // those tried
    if (tried.x) {
        const std::string display = Environment("DISPLAY");
        if (display.empty()) {
            unset = "DISPLAY is not set";
        } else {
            x_ = xcb_connect(display.c_str(), nullptr);
            if (xcb_connection_has_error(x_) == 0) return;
            displays = "the X display \"" + display + "\"";
        }
    }
    if (tried.wayland) {
        std::string display = Environment("WAYLAND_DISPLAY");
        if (display.empty()) display = "wayland-0";
        const std::string socketPath = WaylandSocket(display);
        if (WaylandAnswers(socketPath)) return;
        if (!displays.empty()) displays += " and ";
        displays += "the Wayland display \"" + display + "\"";
        if (socketPath.empty()) displays += " (XDG_RUNTIME_DIR is not set)";
    }
    failure_ = "orvane: no display could be reached: " + unset;
    if (!unset.empty() && !displays.empty()) failure_ += "; ";
    if (!displays.empty()) failure_ += "tried " + displays;
}

DisplayCheck::~DisplayCheck() {
    if (x_ != nullptr) xcb_disconnect(x_);
}
