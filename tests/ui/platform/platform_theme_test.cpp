// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the theme plugin that may load could resolve a font while the
// application object is made: then the font configuration is read before it,
// not beside it. The plugins are files in a folder of QT_PLUGIN_PATH; the
// themes installed on the machine are tests/desktop/themes_test.sh's.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/platform/platform_theme.h"

namespace {

bool MayResolve(const QList<QByteArray>& arguments) {
    QList<QByteArray> owned = {QByteArrayLiteral("orvane")};
    owned += arguments;
    QList<char*> argv;
    for (QByteArray& arg : owned) argv += arg.data();
    argv += nullptr;
    return orvane_ui::ThemeMayResolveFontsWhileStarting(static_cast<int>(owned.size()), argv.data());
}

}  // namespace

class PlatformThemeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        for (const char* name :
             {"QT_PLUGIN_PATH", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "DESKTOP_SESSION"}) {
            qunsetenv(name);
        }
    }

    void plugins_data() {
        QTest::addColumn<QStringList>("files");            // in QT_PLUGIN_PATH's platformthemes
        QTest::addColumn<QByteArray>("chosen");            // QT_QPA_PLATFORMTHEME
        QTest::addColumn<QList<QByteArray>>("arguments");  // the program's
        QTest::addColumn<QByteArray>("desktop");           // XDG_CURRENT_DESKTOP
        QTest::addColumn<bool>("before");                  // read before the application object
        const QStringList qt6ct = {QStringLiteral("libqt6ct.so")};
        const QList<QByteArray> none;
        QTest::newRow("a plugin not known")
            << QStringList{QStringLiteral("libqorvaneunknown.so")} << QByteArray() << none << QByteArray() << true;
        QTest::newRow("qt6ct chosen") << qt6ct << QByteArrayLiteral("qt6ct") << none << QByteArray() << true;
        QTest::newRow("qt6ct chosen on the command line")
            << qt6ct << QByteArray() << QList<QByteArray>{"-platformtheme", "qt6ct"} << QByteArray() << true;
        QTest::newRow("qt6ct by the desktop's name")
            << qt6ct << QByteArray() << none << QByteArrayLiteral("X-QT6CT") << true;
    }

    void plugins() {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, chosen);
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, desktop);
        QFETCH(bool, before);
        const QTemporaryDir plugins;
        QVERIFY(QDir(plugins.path()).mkdir(QStringLiteral("platformthemes")));
        for (const QString& file : files) {
            QFile plugin(plugins.filePath(QStringLiteral("platformthemes/") + file));
            QVERIFY(plugin.open(QIODevice::WriteOnly));
        }
        qputenv("QT_PLUGIN_PATH", QFile::encodeName(plugins.path()));
        if (!chosen.isEmpty()) qputenv("QT_QPA_PLATFORMTHEME", chosen);
        if (!desktop.isEmpty()) qputenv("XDG_CURRENT_DESKTOP", desktop);
        QCOMPARE(MayResolve(arguments), before);
    }

    // A theme that resolves a font changes nothing where it is installed but
    // not chosen.
    void installedNotChosen() {
        qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        const bool withoutIt = MayResolve({});
        const QTemporaryDir plugins;
        QVERIFY(QDir(plugins.path()).mkdir(QStringLiteral("platformthemes")));
        QFile plugin(plugins.filePath(QStringLiteral("platformthemes/libqt6ct.so")));
        QVERIFY(plugin.open(QIODevice::WriteOnly));
        qputenv("QT_PLUGIN_PATH", QFile::encodeName(plugins.path()));
        QCOMPARE(MayResolve({}), withoutIt);
    }
};

QTEST_GUILESS_MAIN(PlatformThemeTest)
#include "platform_theme_test.moc"
