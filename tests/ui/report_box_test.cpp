// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report box: the engine's text with its carriage returns as lines, in a
// monospaced face, never wrapped, and never larger than the screen.
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/report_box.h"

using orvane_ui::ReportBox;

class ReportBoxTest : public QObject {
    Q_OBJECT

private:
    // Shows the report as the engine does, runs `look` on the open box, then
    // closes it with OK.
    void WhileShown(const std::string& text, const std::function<void(ReportBox&)>& look) {
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<ReportBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(box));
            looked = true;
            look(*box);
            box->OkButton()->click();
        });
        orvane_ui::ShowReportBox(nullptr, text, "Trace");
        QVERIFY(looked);
    }

private slots:
    void linesBreakAtEachCarriageReturn() {
        WhileShown("\r+    1    2    -->  3\r-    3    1    -->  2", [](ReportBox& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("Trace"));
            QCOMPARE(box.Text(), QStringLiteral("\n+    1    2    -->  3\n-    3    1    -->  2"));
            auto* view = box.findChild<QPlainTextEdit*>();
            QVERIFY(QFontInfo(view->font()).fixedPitch());
        });
    }

    void aLongLineStaysOneLine() {
        const std::string line(150, '9');
        WhileShown(line + "\r1", [](ReportBox& box) {
            auto* view = box.findChild<QPlainTextEdit*>();
            QCOMPARE(view->document()->lineCount(), 2);
            QCOMPARE(view->document()->firstBlock().layout()->lineCount(), 1);
        });
    }

    void aLongReportScrollsInsideTheScreen() {
        std::string report;
        for (int i = 0; i < 400; ++i) report += "+    1    1    -->  2\r";
        WhileShown(report, [](ReportBox& box) {
            const QRect available = box.screen()->availableGeometry();
            QVERIFY(box.height() < available.height());
            QVERIFY(available.contains(box.OkButton()->mapToGlobal(box.OkButton()->rect().center())));
            QVERIFY(box.findChild<QPlainTextEdit*>()->verticalScrollBar()->maximum() > 0);
        });
    }
};

QTEST_MAIN(ReportBoxTest)
#include "report_box_test.moc"
