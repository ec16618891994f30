// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orvane-runner: runs the program's real windows on the offscreen platform
// and acts as their user, one JSON line of standard input per step, writing
// one JSON line per step to standard output. Exit status 2 on bad input.
#include <QApplication>
#include <QJsonDocument>
#include <iostream>
#include <string>

#include "tools/runner/script_report.h"
#include "tools/runner/script_step.h"
#include "tools/runner/script_user.h"
#include "ui/platform/font_set.h"
#include "ui/windows/main_window.h"

namespace {

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    orvane_ui::LimitFontsToWindowFaces();
    QApplication app(argc, argv);
    orvane_ui::mathForm1 window;
    // The program starts as for a person: the main window shown and active.
    window.show();
    window.activateWindow();
    orvane_runner::WaitUntilActive(window);
    orvane_runner::Settle();

    orvane_runner::ScriptUser user(window);
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        if (IsBlank(line)) continue;
        QString error;
        const auto step = orvane_runner::ParseStep(QByteArray::fromStdString(line), error);
        if (!step) {
            std::cerr << "orvane-runner: line " << number << ": " << error.toStdString() << '\n';
            return 2;
        }
        user.Run(*step);
        const QJsonDocument report(orvane_runner::Report(window, user.Log()));
        std::cout << report.toJson(QJsonDocument::Compact).toStdString() << '\n' << std::flush;
        if (window.Ended()) return 0;
    }
    return 0;
}
