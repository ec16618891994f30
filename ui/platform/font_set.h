// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the process registers. At the first use of a font the toolkit's
// font database registers every font fontconfig offers, which on a desktop
// with a few thousand fonts costs more than the rest of start-up; the windows
// show three faces.
#pragma once

#include <QStringList>
#include <memory>

namespace orvane_ui {

// Makes a fontconfig configuration of this process's own the current one:
// the system's and the user's configuration, accepting only the fonts of
// WindowFontFamilies(). Call before the QApplication is created. Where the
// fonts so accepted lack a face of the windows, the platform's own face or
// glyphs for what a user may type or paste, the process keeps every font and
// the result is false.
bool LimitFontsToWindowFaces();

// The same configuration, read on a thread of its own while the application
// object is made: reading fontconfig's files costs as much as the toolkit's
// wait on the display, which it overlaps. Where the platform theme that will
// load may resolve a font while the application object is made, it is read
// at once instead, before that object, so that no font is ever resolved
// under another configuration.
class WindowFontSet {
public:
    // Before the QApplication, with the program's arguments, which may name
    // a platform theme.
    WindowFontSet(int argc, char* argv[]);
    ~WindowFontSet();
    WindowFontSet(const WindowFontSet&) = delete;
    WindowFontSet& operator=(const WindowFontSet&) = delete;

    // Right after the QApplication is made, before anything shows text:
    // waits for the thread and makes the configuration the current one. The
    // result is LimitFontsToWindowFaces()'s.
    bool MakeCurrent();

    // Whether the configuration is read beside the application's start.
    bool OnWorker() const { return onWorker_; }

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
    bool limited_ = false;
    bool onWorker_ = false;
};

// Every family of the windows' faces and their stand-ins, and the families
// fontconfig prefers for the platform's own texts as far as the first of
// those (of these, only the regular and bold fonts of normal width).
QStringList WindowFontFamilies();

}  // namespace orvane_ui
