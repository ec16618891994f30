// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole screen of the X display as it is, a rectangle of it, or one
// window as its program drew it, for the desktop tests to read as people see
// it:
//   screen_grab FILE [X Y WIDTH HEIGHT | WINDOW]
// writes a PNG, or with a name ending in .ppm a binary portable pixmap that a
// script reads without an image library. A compositing window manager on a
// virtual screen can leave part of the screen unrepainted for seconds; a
// window's own picture is the one its program drew last.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The window's own pixels, read from the window rather than from the screen
// (Qt's grab of a window reads the screen where it lies); null where it is
// not a window of 24-bit colour, as Xvfb's are.
QImage WindowPicture(xcb_window_t window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return {};
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (geometry == nullptr) return {};
    const std::uint16_t width = geometry->width;
    const std::uint16_t height = geometry->height;
    const bool deep = geometry->depth == 24;
    std::free(geometry);
    if (!deep) return {};
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0U), nullptr);
    if (image == nullptr) return {};
    // Four bytes a pixel, rows unpadded.
    const qsizetype line = qsizetype{4} * width;
    QImage picture;
    if (xcb_get_image_data_length(image) == line * height) {
        picture = QImage(xcb_get_image_data(image), width, height, line, QImage::Format_RGB32)
                      .convertToFormat(QImage::Format_RGB888);
    }
    std::free(image);
    return picture;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Nothing of the desktop's look is needed to read the screen.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 3 && argc != 6) {
        std::fputs("usage: screen_grab FILE [X Y WIDTH HEIGHT | WINDOW]\n", stderr);
        return 2;
    }
    QImage shot;
    if (argc == 3) {
        shot = WindowPicture(static_cast<xcb_window_t>(QByteArray(argv[2]).toULongLong(nullptr, 0)));
    } else {
        // The whole screen is -1 wide and high.
        int rectangle[4] = {0, 0, -1, -1};
        for (int i = 0; i < 4 && argc == 6; ++i) rectangle[i] = QByteArray(argv[2 + i]).toInt();
        shot = QGuiApplication::primaryScreen()
                   ->grabWindow(0, rectangle[0], rectangle[1], rectangle[2], rectangle[3])
                   .toImage()
                   .convertToFormat(QImage::Format_RGB888);
    }
    if (shot.isNull()) {
        std::fputs("screen_grab: nothing to grab\n", stderr);
        return 1;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (!shot.save(file, file.endsWith(QLatin1String(".ppm")) ? "PPM" : "PNG")) {
        std::fprintf(stderr, "screen_grab: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
