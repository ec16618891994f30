// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window is placed: kept inside the screen's available area with its
// frame, and centred on its owner.
#include <QTest>
#include <QWidget>

#include "ui/platform/placement.h"

// Checks three placement helpers: two are pure rectangle arithmetic compared with worked results,
// the third acts on a real window. Qt Test runs a test once for each row of the function with the
// same name plus _data, and QFETCH reads the columns back by name, so names and types must agree
// between the two.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void keepInside_data() {
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        const QMargins none;
        QTest::newRow("room enough") << none << QRect(0, 0, 1920, 1080) << QPoint(603, 158);
        // The right edge would be 603 + 592 = 1195, so x moves back to 800 - 592 = 208; y already
        // fits and stays.
        QTest::newRow("too narrow") << none << QRect(0, 0, 800, 600) << QPoint(208, 158);
        QTest::newRow("too low") << none << QRect(0, 0, 1280, 480) << QPoint(603, 99);
        // The frame's right margin counts too: 800 - 4 - 592 = 204.
        QTest::newRow("with frame") << QMargins(4, 24, 4, 4) << QRect(0, 0, 800, 600) << QPoint(204, 158);
        // The frame's top goes at 200, so the client area starts 24 lower, at 224.
        QTest::newRow("panel at the top") << QMargins(4, 24, 4, 4) << QRect(0, 200, 1920, 880) << QPoint(603, 224);
        // When neither dimension fits, the top left corner wins over the far edges.
        QTest::newRow("screen smaller than window") << none << QRect(0, 0, 500, 300) << QPoint(0, 0);
        QTest::newRow("second screen") << none << QRect(1920, 0, 1280, 1024) << QPoint(1920, 158);
    }

    void keepInside() {
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        const QRect client(603, 158, 592, 381);
        QCOMPARE(orvane_ui::KeepInside(client, frame, available), QRect(placed, client.size()));
    }

    void centredOn() {
        QCOMPARE(orvane_ui::CentredOn(QRect(100, 100, 600, 400), QSize(200, 100), QMargins()),
                 QRect(300, 250, 200, 100));
        // With its frame the window is 204 x 122, centred at 298, 239; adding the left and top
        // margins gives 300, 259.
        QCOMPARE(orvane_ui::CentredOn(QRect(100, 100, 600, 400), QSize(200, 100), QMargins(2, 20, 2, 2)),
                 QRect(300, 259, 200, 100));
    }

    // A fixed window asked into a state that would change its size goes
    // back to its normal state; minimising is left alone.
    void keepNormalState_data() {
        QTest::addColumn<Qt::WindowStates>("asked");
        QTest::addColumn<Qt::WindowStates>("kept");
        QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates();
        QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen) << Qt::WindowStates();
        QTest::newRow("both") << (Qt::WindowMaximized | Qt::WindowFullScreen) << Qt::WindowStates();
        QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << Qt::WindowStates(Qt::WindowMinimized);
        // Only the maximised flag is dropped; the window stays minimised.
        QTest::newRow("minimised, maximised behind")
            << (Qt::WindowMinimized | Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMinimized);
    }

    void keepNormalState() {
        QFETCH(Qt::WindowStates, asked);
        QFETCH(Qt::WindowStates, kept);
        QWidget window;
        window.setFixedSize(592, 381);
        orvane_ui::KeepNormalState(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(asked);
        // Polls, since the state may settle only after further events are handled.
        QTRY_COMPARE(window.windowState(), kept);
        QTest::qWait(50);  // and nothing undoes it later
        QCOMPARE(window.windowState(), kept);
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
