// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole screen of the X display as it is, for the desktop tests to read
// as people see it:
//   screen_grab FILE
// writes a PNG, or with a name ending in .ppm a binary portable pixmap that a
// script reads without an image library.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Nothing of the desktop's look is needed to read the screen.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: screen_grab FILE\n", stderr);
        return 2;
    }
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB888);
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (!shot.save(file, file.endsWith(QLatin1String(".ppm")) ? "PPM" : "PNG")) {
        std::fprintf(stderr, "screen_grab: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
