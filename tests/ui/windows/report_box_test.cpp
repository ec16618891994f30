// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report box: the engine's text with its carriage returns as lines, in a
// monospaced face, never wrapped, and never larger than the screen.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <functional>

#include "tests/support/pixels.h"
#include "ui/windows/report_box.h"

using orvane_ui::ReportBox;

namespace {

// A trace of `count` operations on numbers of fifteen digits: wide lines.
std::string WideTrace(int count) {
    std::string trace;
    for (int i = 0; i < count; ++i) trace += "*     1.23456789012345     9.87654321098765    -->   12.1932631137021\r";
    return trace;
}

std::string Vocabulary() {
    std::string report;
    for (const char* word : {"+", "-", "*", "/", "\\", "^", "exp", "mod"})
        report += std::string("operator            ") + word + "\r";
    for (const char* word : {"pi", "e"}) report += std::string("constant            ") + word + "\r";
    for (const char* word : {"log", "sin", "cos", "tan", "abs", "sqrt", "int"}) {
        report += std::string("function            ") + word + "\r";
    }
    return report + "variable             <x>  <y>  etc.\rparentheses      (   )  as required";
}

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Types at a window as the keyboard does, to whatever there has the focus.
void Type(QWindow* window, const QString& text) {
    for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

}  // namespace

class ReportBoxTest : public QObject {
    Q_OBJECT

private:
    // Shows the report as the engine does, runs `look` on the open box, then
    // closes it with OK unless `look` closed it.
    static void WhileShown(const std::string& text, const std::function<void(ReportBox&)>& look,
                           QWidget* owner = nullptr) {
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<ReportBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(box));
            looked = true;
            look(*box);
            if (box->isVisible()) box->OkButton()->click();
        });
        orvane_ui::ShowReportBox(owner, text, "Trace");
        QVERIFY(looked);
    }

    // Waits until the box has the keyboard, as a user finds it on opening.
    static bool Active(ReportBox& box) {
        return QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; });
    }

    static QPlainTextEdit* View(ReportBox& box) { return box.findChild<QPlainTextEdit*>(); }

    // The text and the OK button are both whole inside the box, the text above.
    static void CheckLaidOut(ReportBox& box) {
        const QRect text = View(box)->geometry();
        const QRect ok(box.OkButton()->mapTo(&box, QPoint(0, 0)), box.OkButton()->size());
        QVERIFY(box.rect().contains(text));
        QVERIFY(box.rect().contains(ok));
        QVERIFY(text.bottom() < ok.top());
        QVERIFY(box.screen()->availableGeometry().contains(box.frameGeometry()));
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

    // What fits on the screen shows whole: no scrolling either way.
    void aReportThatFitsShowsWhole_data() {
        QTest::addColumn<std::string>("report");
        QTest::newRow("two lines") << std::string("\r+    1    2    -->  3\r-    3    1    -->  2");
        QTest::newRow("vocabulary") << Vocabulary();
        QTest::newRow("twenty wide lines") << WideTrace(20);
        // Lines of at most 20 pixels filling the box's share of the screen,
        // 40 to spare: each line counted short would add up.
        const int share = QGuiApplication::primaryScreen()->availableGeometry().height() * 7 / 10;
        QTest::newRow("lines to fill the screen") << WideTrace((share - 40) / 20);
    }

    void aReportThatFitsShowsWhole() {
        QFETCH(std::string, report);
        WhileShown(report, [](ReportBox& box) {
            QPlainTextEdit* view = View(box);
            // Not even while the box first takes its size.
            QVERIFY(!view->horizontalScrollBar()->isVisible());
            QVERIFY(!view->verticalScrollBar()->isVisible());
            QTRY_COMPARE(view->horizontalScrollBar()->maximum(), 0);
            QTRY_COMPARE(view->verticalScrollBar()->maximum(), 0);
            CheckLaidOut(box);
        });
    }

    // What does not fit scrolls inside a box that keeps to its share of the
    // screen, and scrolls only the way it has to.
    void aLargeReportScrollsInsideTheScreen_data() {
        QTest::addColumn<std::string>("report");
        QTest::addColumn<bool>("tooLong");
        QTest::addColumn<bool>("tooWide");
        std::string longReport;
        for (int i = 0; i < 400; ++i) longReport += "+    1    1    -->  2\r";
        const std::string wideLine(150, '9');
        QTest::newRow("long") << longReport << true << false;
        QTest::newRow("long and wide lines") << WideTrace(400) << true << false;
        QTest::newRow("wide") << wideLine + "\r1" << false << true;
        QTest::newRow("long and too wide") << longReport + wideLine << true << true;
    }

    void aLargeReportScrollsInsideTheScreen() {
        QFETCH(std::string, report);
        QFETCH(bool, tooLong);
        QFETCH(bool, tooWide);
        WhileShown(report, [&](ReportBox& box) {
            const QRect available = box.screen()->availableGeometry();
            QVERIFY(box.height() < available.height());
            QVERIFY(available.contains(box.OkButton()->mapToGlobal(box.OkButton()->rect().center())));
            QPlainTextEdit* view = View(box);
            QVERIFY(view->width() <= available.width() * 9 / 10);
            QVERIFY(view->height() <= available.height() * 7 / 10);
            QTRY_COMPARE(view->verticalScrollBar()->maximum() > 0, tooLong);
            QTRY_COMPARE(view->horizontalScrollBar()->maximum() > 0, tooWide);
            CheckLaidOut(box);
        });
    }

    // Enter and Space press the OK button that has the focus; Escape closes.
    void aKeyClosesTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void aKeyClosesTheBox() {
        QFETCH(int, key);
        WhileShown(Vocabulary(), [key](ReportBox& box) {
            QVERIFY(Active(box));
            QTest::keyClick(box.windowHandle(), Qt::Key(key));
            QTRY_VERIFY(!box.isVisible());
        });
    }

    // The report can be read, selected and copied, but not changed, and a
    // screen reader says so.
    void theReportIsReadNotTyped() {
        WhileShown("\r+    1    2    -->  3\r-    3    1    -->  2", [](ReportBox& box) {
            QVERIFY(Active(box));
            QTest::keyClick(box.windowHandle(), Qt::Key_Tab);
            QPlainTextEdit* view = View(box);
            QTRY_COMPARE(QApplication::focusWidget(), view);
            QCOMPARE(Accessible(view)->text(QAccessible::Name), QStringLiteral("Trace"));
            QVERIFY(Accessible(view)->state().readOnly);
            QVERIFY(!Accessible(view)->state().editable);

            const QString shown = box.Text();
            QApplication::clipboard()->setText(QStringLiteral("7"));
            Type(box.windowHandle(), QStringLiteral("x1"));
            QTest::keyClick(box.windowHandle(), Qt::Key_Backspace);
            QTest::keyClick(box.windowHandle(), Qt::Key_Delete);
            QTest::keyClick(box.windowHandle(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box.Text(), shown);
            QVERIFY(box.isVisible());

            QTest::keyClick(box.windowHandle(), Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(box.windowHandle(), Qt::Key_Down);
            QTest::keyClick(box.windowHandle(), Qt::Key_End, Qt::ShiftModifier);
            QTest::keyClick(box.windowHandle(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("+    1    2    -->  3"));
        });
    }

    // While the box is open, keys typed at its owner go nowhere.
    void theOwnerTakesNoKeysWhileTheBoxIsOpen() {
        QWidget owner;
        auto* entry = new QLineEdit(&owner);
        (new QVBoxLayout(&owner))->addWidget(entry);
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QCOMPARE(QApplication::focusWidget(), entry);
        WhileShown(
            Vocabulary(),
            [&](ReportBox& box) {
                QVERIFY(Active(box));
                Type(owner.windowHandle(), QStringLiteral("12"));
                QTest::keyClick(owner.windowHandle(), Qt::Key_Return);
                QCOMPARE(entry->text(), QString());
                QVERIFY(box.isVisible());
            },
            &owner);
        Type(owner.windowHandle(), QStringLiteral("12"));
        QCOMPARE(entry->text(), QStringLiteral("12"));
    }

    // On opening, a screen reader reads the title with the whole report, then
    // the button that has the focus.
    void aScreenReaderHearsTheReportOnOpening() {
        WhileShown("\r+    1    2    -->  3\r-    3    1    -->  2", [](ReportBox& box) {
            QVERIFY(Active(box));
            QCOMPARE(Accessible(&box)->text(QAccessible::Name), QStringLiteral("Trace"));
            QCOMPARE(Accessible(&box)->text(QAccessible::Description), box.Text());
            QCOMPARE(QApplication::focusWidget(), box.OkButton());
            QCOMPARE(Accessible(box.OkButton())->text(QAccessible::Name), QStringLiteral("OK"));
        });
    }

    // As the desktop's message boxes: sized to the text, which takes no more
    // than its lines, and not resizable; one button with its caption alone,
    // whatever icons or mnemonics the platform gives its standard buttons;
    // centred on the window it belongs to.
    void theBoxIsSizedToItsTextAndCentredOnItsOwner() {
        QWidget owner;
        owner.setGeometry(200, 150, 592, 381);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        WhileShown(
            "\r+    1    2    -->  3\r-    3    1    -->  2",
            [&owner](ReportBox& box) {
                QCOMPARE(box.minimumSize(), box.maximumSize());
                QCOMPARE(box.OkButton()->text(), QStringLiteral("OK"));
                QVERIFY(box.OkButton()->icon().isNull());
                const QTextDocument* document = View(box)->document();
                const qreal lines = 3 * document->documentLayout()->blockBoundingRect(document->firstBlock()).height();
                QVERIFY2(View(box)->height() <= qCeil(lines + 2 * document->documentMargin()) + 4,
                         qPrintable(QString::number(View(box)->height())));
                const QPoint offset = box.frameGeometry().center() - owner.frameGeometry().center();
                QVERIFY2(offset.manhattanLength() <= 2,
                         qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
            },
            &owner);
    }

    // The text reads as a message: on the window's own colour, in no frame.
    void theReportShowsOnTheWindowColourWithoutAFrame() {
        WhileShown(Vocabulary(), [](ReportBox& box) {
            const QColor window = box.palette().color(QPalette::Window);
            QVERIFY(box.palette().color(QPalette::Base) != window);  // else a box to type in would look the same
            QTRY_VERIFY(!View(box)->verticalScrollBar()->isVisible() && !View(box)->horizontalScrollBar()->isVisible());
            const QImage image = orvane_test::Grabbed(View(box)).convertToFormat(QImage::Format_RGB32);
            QStringList faults;
            for (int x = 0; x < image.width(); ++x) {
                for (int y : {0, 1, image.height() - 2, image.height() - 1}) {
                    if (image.pixelColor(x, y) != window) faults << QStringLiteral("%1,%2").arg(x).arg(y);
                }
            }
            for (int y = 0; y < image.height(); ++y) {
                for (int x : {0, 1, image.width() - 2, image.width() - 1}) {
                    if (image.pixelColor(x, y) != window) faults << QStringLiteral("%1,%2").arg(x).arg(y);
                }
            }
            QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 8).join(' ')));
            const auto isInk = [&window](const QColor& colour) { return colour != window; };
            const int ink = orvane_test::InkIn(image, image.rect(), isInk).pixels;
            QVERIFY(ink > 0);
        });
    }

    // With no screen at all, as on a display still being set up, the box is
    // made all the same, with the room its text asks for: run on its own on
    // a platform without screens (no_screen.json), and here with one.
    void aBoxWithoutAScreenHasItsTextsRoom() {
        const QString line(150, QLatin1Char('9'));
        const ReportBox box(nullptr, QStringLiteral("Trace"), line + QStringLiteral("\n1"));
        const QPlainTextEdit* view = box.findChild<QPlainTextEdit*>();
        QVERIFY(view->minimumSize() == view->maximumSize());
        if (QGuiApplication::primaryScreen() != nullptr) return;
        QVERIFY(view->width() > QFontMetrics(view->font()).horizontalAdvance(line));
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
};

QTEST_MAIN(ReportBoxTest)
#include "report_box_test.moc"
