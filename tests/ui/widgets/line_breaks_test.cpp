// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The line breaks of the texts between the engine and the boxes: the
// engine's carriage returns as the line feeds the widgets show, a document's
// separators as the line feeds the engine reads, and every break on a line
// of its own as a space.
#include <QTest>
#include <string>

#include "ui/widgets/line_breaks.h"

using orvane_ui::DisplayText;
using orvane_ui::OnOneLine;
using orvane_ui::SeparatorsAsLineFeeds;
using orvane_ui::WithLineFeeds;

namespace {

const QString lineSeparator(QChar::LineSeparator);
const QString paragraphSeparator(QChar::ParagraphSeparator);

}  // namespace

class LineBreaksTest : public QObject {
    Q_OBJECT

private slots:
    void eachBreakOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("withLineFeeds");
        QTest::addColumn<QString>("separatorsAsLineFeeds");
        QTest::addColumn<QString>("onOneLine");
        const QString ls = lineSeparator;
        const QString ps = paragraphSeparator;
        QTest::newRow("none") << "1 + 2"
                              << "1 + 2"
                              << "1 + 2"
                              << "1 + 2";
        QTest::newRow("CR LF is one break") << "1\r\n2"
                                            << "1\n2"
                                            << "1\r\n2"
                                            << "1 2";
        QTest::newRow("lone CR") << "\r  15"
                                 << "\n  15"
                                 << "\r  15"
                                 << "   15";
        QTest::newRow("LF CR is two") << "1\n\r2"
                                      << "1\n\n2"
                                      << "1\n\r2"
                                      << "1  2";
        QTest::newRow("CR CR LF") << "1\r\r\n2"
                                  << "1\n\n2"
                                  << "1\r\r\n2"
                                  << "1  2";
        const QString separated = "1" + ls + "2" + ps + "3";
        QTest::newRow("separators") << separated << separated << "1\n2\n3"
                                    << "1 2 3";
        QTest::newRow("no-break space stays") << QStringLiteral("1\u00a0+\n2") << QStringLiteral("1\u00a0+\n2")
                                              << QStringLiteral("1\u00a0+\n2") << QStringLiteral("1\u00a0+ 2");
    }

    void eachBreakOnce() {
        QFETCH(QString, text);
        QFETCH(QString, withLineFeeds);
        QFETCH(QString, separatorsAsLineFeeds);
        QFETCH(QString, onOneLine);
        QCOMPARE(WithLineFeeds(text), withLineFeeds);
        QCOMPARE(SeparatorsAsLineFeeds(text), separatorsAsLineFeeds);
        QCOMPARE(OnOneLine(text), onOneLine);
    }

    // The engine's texts are UTF-8, its line ends a lone CR.
    void engineTextShownWithLineFeeds() {
        QCOMPARE(DisplayText("\r        1.5"), QStringLiteral("\n        1.5"));
        QCOMPARE(DisplayText("1 + 2\r\nwhere    <x> = 3"), QStringLiteral("1 + 2\nwhere    <x> = 3"));
        QCOMPARE(DisplayText("1\xc2\xa0+ 2"), QStringLiteral("1\u00a0+ 2"));
    }
};

QTEST_APPLESS_MAIN(LineBreaksTest)

#include "line_breaks_test.moc"
