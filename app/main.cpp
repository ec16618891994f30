// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Orvane: creates the main window and runs the event loop until it closes.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "app/text_locale.h"
#include "app/window_system.h"
#include "ui/platform/font_set.h"
#include "ui/windows/main_window.h"

namespace {

// The program's icon, which the window system shows for its windows. It is
// set once the main window has been painted: decoding it is then off the
// way to the first picture.
class IconAfterFirstPaint : public QObject {
    Q_OBJECT
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                // Every size the build put there, named by its size.
                QIcon icon;
                const QFileInfoList files = QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files);
                for (const QFileInfo& file : files) {
                    const int size = file.baseName().toInt();
                    icon.addFile(file.filePath(), QSize(size, size));
                }
                QApplication::setWindowIcon(icon);
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    UseUtf8Characters();
    // Where no display answers the program ends with a line that says so,
    // rather than the application object's abort and core dump.
    std::optional<DisplayCheck> display(std::in_place, argc, argv);
    if (!display->Failure().empty()) {
        std::fprintf(stderr, "%s\n", display->Failure().c_str());
        return 1;
    }
    PreferX11();
    // Qt's GTK 3 platform theme loads GTK, whose own accessibility bridge
    // would list the program a second time, with nothing in it, beside the
    // one Qt's bridge lists.
    qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
    orvane_ui::WindowFontSet fonts(argc, argv);
    QApplication app(argc, argv);
    fonts.MakeCurrent();
    display.reset();
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANE_APP_ID));
    orvane_ui::mathForm1 window;
    IconAfterFirstPaint icon;
    window.installEventFilter(&icon);
    window.show();
    return QApplication::exec();
}

#include "main.moc"
