// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/platform_theme.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVersionNumber>
#include <QtGlobal>
#include <algorithm>
#include <array>

namespace orvane_ui {

namespace {

// The theme plugins Debian ships for Qt 6, by file, with the names they
// answer to, and from which Qt version on each resolves a font in its
// constructor, which runs inside the application object's (seen by breaking
// on fontconfig's entry points during that constructor, in Qt 6.4 and 6.8).
struct KnownPlugin {
    const char* file;
    std::array<const char*, 3> names;
    int resolvesFontFrom;  // as QT_VERSION_CHECK gives it; 0: never
};
constexpr KnownPlugin knownPlugins[] = {
    // From 6.5 on the theme reads GTK's fonts and colours as it starts; 6.4
    // does not, 6.8 does.
    {"libqgtk3.so", {"gtk3"}, QT_VERSION_CHECK(6, 5, 0)},
    {"libqxdgdesktopportal.so", {"xdgdesktopportal", "flatpak", "snap"}, 0},
    {"KDEPlasmaPlatformTheme6.so", {"kde"}, 0},
    // Asks for the application's font (qt6ct 0.7); its version is not known here.
    {"libqt6ct.so", {"qt6ct"}, QT_VERSION_CHECK(6, 0, 0)},
};

// Every name the toolkit may try, and more: the user's choice, then those of
// the desktop, as the toolkit derives them (lower case, without "x-").
QStringList ThemeNames(int argc, char* argv[]) {
    QStringList names;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platformtheme" || arg == "--platformtheme") names += QString::fromLocal8Bit(argv[i + 1]);
    }
    names += qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'));
    for (QString desktop : desktops) {
        if (desktop.startsWith(QLatin1String("x-"))) desktop.remove(0, 2);
        names += desktop;
    }
    if (!qEnvironmentVariableIsEmpty("KDE_FULL_SESSION")) names += QStringLiteral("kde");
    names += QFileInfo(qEnvironmentVariable("DESKTOP_SESSION")).fileName().toLower();
    names.removeAll(QString());
    return names;
}

// The folders the toolkit looks for plugins in: QT_PLUGIN_PATH's, its own,
// and the program's.
QStringList PluginFolders() {
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders += QLibraryInfo::path(QLibraryInfo::PluginsPath);
    folders += QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folders;
}

}  // namespace

bool ThemeMayResolveFontsWhileStarting(int argc, char* argv[]) {
    // The Qt the program runs with, which may be newer than the one it was built with.
    const QVersionNumber version = QVersionNumber::fromString(QLatin1String(qVersion()));
    const int qt = QT_VERSION_CHECK(version.majorVersion(), version.minorVersion(), version.microVersion());
    const QStringList names = ThemeNames(argc, argv);
    const QStringList folders = PluginFolders();
    for (const QString& folder : folders) {
        const QStringList files =
            QDir(folder + QStringLiteral("/platformthemes")).entryList({QStringLiteral("*.so")}, QDir::Files);
        for (const QString& file : files) {
            const auto* known =
                std::find_if(std::begin(knownPlugins), std::end(knownPlugins),
                             [&](const KnownPlugin& plugin) { return file == QLatin1String(plugin.file); });
            if (known == std::end(knownPlugins)) return true;  // a plugin whose names and ways are unknown
            if (known->resolvesFontFrom == 0 || qt < known->resolvesFontFrom) continue;
            for (const char* name : known->names) {
                if (name != nullptr && names.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
            }
        }
    }
    return false;
}

}  // namespace orvane_ui
