// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window and the value dialog in use: where keys and the caret go,
// the boxes as the window sets them up, Escape, and the wait for a value.
// The text box's own behaviour is tested on a bare box in
// tests/ui/widgets/text_box_test.cpp.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>

#include "engine/engine_state.h"
#include "tests/support/keys.h"
#include "tests/support/pixels.h"
#include "ui/platform/contrast.h"
#include "ui/widgets/text_box.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_box.h"
#include "ui/windows/value_dialog.h"

using orvane_module::engine;
using orvane_ui::mathForm1;
using orvane_ui::mathForm2;

class InteractionTest : public QObject {
    Q_OBJECT

private:
    mathForm1* window = nullptr;

    // Runs `duringWait` once the value dialog is up and active, inside the
    // evaluation's wait, then clicks Evaluate and returns when it has run.
    void EvaluateWhileDialog(const QString& expression, const std::function<void(mathForm2&)>& duringWait) {
        const auto clickEvaluate = [this] { window->Command1->click(); };
        PressWhileDialog(expression, clickEvaluate, duringWait);
    }

    // The same with `press` for the click that starts the evaluation.
    void PressWhileDialog(const QString& expression, const std::function<void()>& press,
                          const std::function<void(mathForm2&)>& duringWait) {
        window->Text1->setPlainText(expression);
        bool ran = false;
        QTimer::singleShot(0, window, [&] {
            mathForm2* dialog = window->ValueDialog();
            QVERIFY(dialog != nullptr && dialog->isVisible());
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            ran = true;
            duringWait(*dialog);
            // Whatever the test did, the evaluation must not hang here.
            if (dialog->isVisible()) dialog->Command2->click();
        });
        press();
        QVERIFY(ran);
    }

    // Makes the main window active as the window system does, and waits until
    // it has been; `focusThen` is the control that was to get the focus.
    void ActivateMainWindow(QWidget*& focusThen) {
        bool activated = false;
        const QMetaObject::Connection watch =
            connect(qApp, &QGuiApplication::focusWindowChanged, window, [&](QWindow* focused) {
                if (focused == window->windowHandle() && !activated) {
                    activated = true;
                    focusThen = window->focusWidget();
                }
            });
        window->activateWindow();
        QTRY_VERIFY(activated);
        disconnect(watch);
    }

    QList<QPushButton*> Buttons() const {
        return {window->Command1, window->Command2, window->Command3, window->Command4,
                window->Command5, window->Command6, window->Command7, window->Command8};
    }

private slots:
    void init() {
        engine = orvane_module::EngineState{};
        window = new mathForm1;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanup() {
        delete window;
        window = nullptr;
    }

    void startsWithOneSpaceAndTheFocusInTheExpressionBox() {
        QCOMPARE(window->Text1->RawText(), QStringLiteral(" "));
        QCOMPARE(QApplication::focusWidget(), window->Text1);
    }

    void enterStartsANewLineAndEvaluatesNothing() {
        window->Text1->setPlainText(QStringLiteral("2 + 3"));
        window->Text1->moveCursor(QTextCursor::End);
        QTest::keyClick(window->Text1, Qt::Key_Return);
        QTest::keyClicks(window->Text1, QStringLiteral("* 4"));
        QCOMPARE(window->Text1->RawText(), QStringLiteral("2 + 3\n* 4"));
        QCOMPARE(window->Label3->text(), QString());
        window->Command1->click();
        QCOMPARE(window->Label3->text(), QStringLiteral("\n        14"));  // the line break counts as a space
    }

    // Where the caret is left shows in what the next keys do.
    void caretAfterEachOutcome() {
        window->Command7->click();  // Example
        window->Command1->click();
        QCOMPARE(QApplication::focusWidget(), window->Text1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("+1"));
        QVERIFY(window->Text1->RawText().endsWith(QStringLiteral("^ 23)+1")));

        window->Text1->setPlainText(QStringLiteral("   "));
        window->Command1->click();  // empty input: the prompt, all of it selected
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QCOMPARE(window->Text1->RawText(), QStringLiteral("7"));

        window->Text1->setPlainText(QStringLiteral("(5 # 5)"));
        window->Command1->click();  // invalid character: pointed out in Text2
        QCOMPARE(QApplication::focusWidget(), window->Text2);
        QCOMPARE(window->Text2->textCursor().selectedText(), QStringLiteral("#"));
        QTest::keyClicks(window->Text2, QStringLiteral("9"));
        QCOMPARE(window->Text2->RawText(), QStringLiteral("( 5 # 5 )"));  // read-only

        window->Command2->click();  // Clear
        QCOMPARE(QApplication::focusWidget(), window->Text1);
        QCOMPARE(window->Text1->RawText(), QString());
    }

    // The standardised-form box is read-only: it takes no paste.
    void standardisedFormTakesNoPaste() {
        window->Text1->setPlainText(QStringLiteral("1 + 1"));
        window->Command1->click();
        QApplication::clipboard()->setText(QStringLiteral("9"));
        window->Text2->setFocus(Qt::TabFocusReason);
        window->Text2->selectAll();
        QTest::keySequence(window->Text2, QKeySequence::Paste);
        window->Text2->paste();
        QCOMPARE(window->Text2->RawText(), QStringLiteral("1 + 1"));
    }

    // Both boxes show their scroll bar from the start, so the text does not
    // wrap anew when it outgrows the box. Each is framed by a line that
    // stands out at 3:1 from the window; the box with the focus by a ring
    // of two lines that stands out as much from the window and from the box.
    void boxesAsPainted() {
        window->Text1->setPlainText(QStringLiteral("1"));
        window->Text1->setFocus(Qt::OtherFocusReason);
        for (orvane_ui::TextBox* box : {window->Text1, window->Text2}) {
            QVERIFY2(box->verticalScrollBar()->isVisible(), qPrintable(box->objectName()));
            const QColor back = window->palette().color(QPalette::Window);
            const QColor base = box->palette().color(QPalette::Base);
            const int x = box->x() + box->width() / 2;
            const QColor outer = orvane_test::PixelAt(window, {x, box->y()});
            const QColor inner = orvane_test::PixelAt(window, {x, box->y() + 1});
            const QString seen = box->objectName() + ": frame " + outer.name() + ", then " + inner.name() + ", on " +
                                 back.name() + " around " + base.name();
            QVERIFY2(orvane_ui::ContrastRatio(outer, back) >= 3, qPrintable(seen));
            if (box->hasFocus()) {
                QVERIFY2(inner == outer, qPrintable(seen));
                QVERIFY2(orvane_ui::ContrastRatio(inner, base) >= 3, qPrintable(seen));
            } else {
                QVERIFY2(inner == base, qPrintable(seen));
            }
        }
        QVERIFY(window->Text1->hasFocus());
    }

    // At a fractional scale factor the text area starts part-way into a
    // device pixel; the box's own background fills that pixel, next to the
    // frame line, so no streak of the window shows through inside the frame.
    void boxesFilledInsideTheFrame_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("factor");
        for (const char* box : {"Text1", "Text2"}) {
            for (const double factor : {1.5, 1.75}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(box)).arg(factor)))
                    << QString::fromLatin1(box) << factor;
            }
        }
    }

    void boxesFilledInsideTheFrame() {
        QFETCH(QString, box);
        QFETCH(double, factor);
        auto* control = window->findChild<orvane_ui::TextBox*>(box);
        QVERIFY(control != nullptr);
        control->setPlainText(QString());
        const QImage image = orvane_test::RenderedAt(control, factor, Qt::magenta);
        const QString base = control->palette().color(QPalette::Base).name();
        // The frame's width in device pixels: one line, or two with the focus.
        const int line = static_cast<int>(factor) * (control->hasFocus() ? 2 : 1);
        const int middleX = image.width() / 3;  // left of the scroll bar
        const int middleY = image.height() / 2;
        QCOMPARE(image.pixelColor(middleX, line).name(), base);                       // below the top line
        QCOMPARE(image.pixelColor(line, middleY).name(), base);                       // right of the left line
        QCOMPARE(image.pixelColor(middleX, image.height() - 1 - line).name(), base);  // above the bottom line
    }

    // Typing in the value box stops at 1000 characters; the entry is shown
    // centred in the box.
    void valueBoxLimitAndPlace() {
        EvaluateWhileDialog(QStringLiteral("<x> + 1"), [](mathForm2& dialog) {
            dialog.Text1->setText(QString(998, '1'));
            dialog.CaretToEnd();
            QTest::keyClicks(dialog.Text1, QStringLiteral("234"));
            QCOMPARE(dialog.Text1->text(), QString(998, '1') + QStringLiteral("23"));

            dialog.Text1->setText(QStringLiteral("7"));
            const QImage image = orvane_test::Grabbed(dialog.Text1);
            const QColor base = dialog.Text1->palette().color(QPalette::Base);
            const int y = image.height() / 2;
            const QRect middle(QPoint(3, y - 4), QPoint(image.width() - 4, y + 4));  // the frame aside
            const auto isInk = [&base](const QColor& colour) { return colour != base; };
            const QRect ink = orvane_test::InkIn(image, middle, isInk).bounds;
            const int left = ink.left();
            const int right = ink.right();
            QVERIFY(right >= left);
            QVERIFY2(std::abs(left - (image.width() - 1 - right)) <= 4,
                     qPrintable(QStringLiteral("ink from %1 to %2 of %3").arg(left).arg(right).arg(image.width())));
            QTest::keyClick(dialog.Text1, Qt::Key_Escape);
        });
    }

    // A line copied with its line break and pasted into the value box stays
    // one line there: the break is a space, which OK trims as any other, and
    // the caret stands after what went in.
    void pastedValueStaysOneLine() {
        EvaluateWhileDialog(QStringLiteral("<x> + 1"), [](mathForm2& dialog) {
            dialog.Text1->setText(QString());
            QApplication::clipboard()->setText(QStringLiteral(" 7\n"));
            orvane_test::PasteByKeys(dialog.Text1);
            QCOMPARE(dialog.Text1->text(), QStringLiteral(" 7 "));
            QCOMPARE(dialog.Text1->cursorPosition(), 3);
            QTest::keyClick(dialog.Text1, Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(window->ValueDialog()->Text1->text(), QStringLiteral("7"));
        QCOMPARE(window->Label3->text(), QStringLiteral("\n        8"));
    }

    void noBreakSpaceReachesTheEngineAsTyped() {
        window->Text1->setPlainText(QString());
        window->Text1->InsertTyped(QStringLiteral("1\u00a0+ 2"));
        QCOMPARE(window->Text1Text(), std::string("1\xc2\xa0+ 2"));
    }

    void escapeEndsTheProgramFromEveryControl_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Text1", "Text2", "Command1", "Command2", "Command3", "Command8"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void escapeEndsTheProgramFromEveryControl() {
        QFETCH(QString, control);
        auto* target = window->findChild<QWidget*>(control);
        QVERIFY(target != nullptr);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(window->Ended());
        QVERIFY(!window->isVisible());
    }

    void onlyExitIsLiveWhileTheDialogWaits() {
        QList<bool> enabledDuringWait;
        EvaluateWhileDialog(QStringLiteral("<x> + 1"), [&](mathForm2& dialog) {
            for (QPushButton* button : Buttons()) enabledDuringWait << button->isEnabled();
            window->Command1->click();  // refused: the evaluation goes on waiting
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::focusWidget(), dialog.Text1);
            QTest::keyClicks(dialog.Text1, QStringLiteral("3"));
            QTest::keyClick(dialog.Text1, Qt::Key_Return);
        });
        QCOMPARE(enabledDuringWait, QList<bool>({false, false, true, false, false, false, false, false}));
        for (QPushButton* button : Buttons()) QVERIFY2(button->isEnabled(), qPrintable(button->text()));
        QCOMPARE(window->Label3->text(), QStringLiteral("\n        4"));
        QVERIFY(!engine.evaluationRunning);
    }

    // A click that nothing in the main window takes while a value is awaited
    // (on a disabled button, as the second click of a double-click is, or on
    // the background), and the restore of the minimised window, give the
    // keyboard back to the dialog: the keys typed next answer it. The press
    // alone changes nothing, and the main window's focus never rests on a
    // button on the way, all of which but Exit are disabled.
    void keysAfterAClickThatNothingTakesAnswerTheDialog_data() {
        QTest::addColumn<QString>("button");  // clicked to start the evaluation
        QTest::addColumn<QString>("then");    // what else happens to the main window
        QTest::newRow("double-click on Evaluate") << "Command1"
                                                  << "second click";
        QTest::newRow("double-click on Tokens") << "Command5"
                                                << "second click";
        QTest::newRow("double-click on Trace") << "Command6"
                                               << "second click";
        QTest::newRow("click on the background") << "Command1"
                                                 << "background";
        QTest::newRow("minimised and restored") << "Command1"
                                                << "restore";
    }

    void keysAfterAClickThatNothingTakesAnswerTheDialog() {
        QFETCH(QString, button);
        QFETCH(QString, then);
        auto* pressed = window->findChild<QPushButton*>(button);
        QVERIFY(pressed != nullptr);
        // Tokens and Trace end with a report box; it is closed as it opens.
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<orvane_ui::ReportBox*>(QApplication::activeModalWidget())) {
                box->OkButton()->click();
            }
        });
        closer.start(10);
        QWidget* focusThen = nullptr;
        PressWhileDialog(
            QStringLiteral("<x> + 1"), [pressed] { QTest::mouseClick(pressed, Qt::LeftButton); },
            [&](mathForm2& dialog) {
                if (then == QLatin1String("restore")) {
                    window->showMinimized();
                    window->showNormal();
                    ActivateMainWindow(focusThen);  // as the window manager does on the restore
                } else {
                    // A window manager activates the window on the press.
                    ActivateMainWindow(focusThen);
                    QWidget* target = pressed;
                    if (then == QLatin1String("background")) target = window;
                    const QPoint where = target == window ? QPoint(30, 30) : pressed->rect().center();
                    QTest::mousePress(target, Qt::LeftButton, {}, where);
                    QTest::qWait(120);
                    QCOMPARE(QApplication::activeWindow(), window);
                    QTest::mouseRelease(target, Qt::LeftButton, {}, where);
                }
                QTRY_COMPARE(QApplication::activeWindow(), &dialog);
                QVERIFY2(qobject_cast<QPushButton*>(window->focusWidget()) == nullptr,
                         qPrintable(window->focusWidget()->objectName()));
                QWidget* const keyboard = nullptr;  // the keys go to the focus, as typed
                QTest::keyClicks(keyboard, QStringLiteral("5"));
                QTest::keyClick(keyboard, Qt::Key_Return);
                QVERIFY(!dialog.isVisible());
            });
        QVERIFY(focusThen != nullptr);
        QVERIFY2(qobject_cast<QPushButton*>(focusThen) == nullptr, qPrintable(focusThen->objectName()));
        QCOMPARE(window->Label3->text(), QStringLiteral("\n        6"));
    }

    // Made active while a value is awaited, as by a click into the expression
    // box, the main window keeps the keyboard: the keys typed go into the box
    // and the dialog goes on waiting for its answer.
    void mainWindowStaysUsableDuringTheWait() {
        QWidget* focusThen = nullptr;
        QString valueThen;
        EvaluateWhileDialog(QStringLiteral("<x> + 1"), [&](mathForm2& dialog) {
            dialog.Text1->setText(QStringLiteral("4"));
            ActivateMainWindow(focusThen);
            QWidget* const box = window->Text1->viewport();
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QTest::qWait(50);
            QCOMPARE(QApplication::activeWindow(), window);
            QWidget* const keyboard = nullptr;  // the keys go to the focus, as typed
            QTest::keyClicks(keyboard, QStringLiteral("zz"));
            QCOMPARE(window->Text1->RawText(), QStringLiteral("<x> + 1zz"));
            valueThen = dialog.Text1->text();
            QVERIFY(dialog.isVisible());
            QTest::keyClick(keyboard, Qt::Key_Escape);
        });
        QCOMPARE(focusThen, window->Text1);
        QCOMPARE(valueThen, QStringLiteral("4"));
        QVERIFY(window->Ended());
        QVERIFY(!window->ValueDialog()->isVisible());
    }

    void buttonsComeBackAfterAMissingValue() {
        EvaluateWhileDialog(QStringLiteral("<x> + 1"), [](mathForm2& dialog) { dialog.Command2->click(); });
        QCOMPARE(window->Label3->text(), QStringLiteral("\n        Missing variable value"));
        for (QPushButton* button : Buttons()) QVERIFY2(button->isEnabled(), qPrintable(button->text()));
    }

    void endingDuringTheWait_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("mainActivatedFirst");
        QTest::newRow("Exit") << "Exit" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("close control") << "close" << false;
        QTest::newRow("Exit in the active main window") << "Exit" << true;
        QTest::newRow("Escape in the active main window") << "Escape" << true;
        QTest::newRow("close control of the active main window") << "close" << true;
    }

    // The waiting evaluation returns without a second question and without
    // touching either window. Exit is pressed and released as a hand does,
    // with the events of the time between run.
    void endingDuringTheWait() {
        QFETCH(QString, how);
        QFETCH(bool, mainActivatedFirst);
        EvaluateWhileDialog(QStringLiteral("<x> + <y>"), [&](mathForm2&) {
            if (mainActivatedFirst) {
                QWidget* focusThen = nullptr;
                ActivateMainWindow(focusThen);
                QTest::qWait(50);
                QCOMPARE(QApplication::activeWindow(), window);
            }
            if (how == QLatin1String("Exit")) {
                const QPoint centre = window->Command3->rect().center();
                QTest::mousePress(window->Command3, Qt::LeftButton, {}, centre);
                QTest::qWait(120);
                QTest::mouseRelease(window->Command3, Qt::LeftButton, {}, centre);
            } else if (how == QLatin1String("Escape")) {
                QTest::keyClick(mainActivatedFirst ? QApplication::focusWidget() : window->Text1, Qt::Key_Escape);
            } else {
                window->windowHandle()->close();
            }
        });
        mathForm2* dialog = window->ValueDialog();
        QVERIFY(window->Ended());
        QVERIFY(!window->isVisible());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->Label1->text(), QStringLiteral("enter a value for <X>"));
        QCOMPARE(window->Label3->text(), QString());
        QVERIFY(!engine.evaluationRunning);
    }

    void dialogActivationClearsTheError() {
        EvaluateWhileDialog(QStringLiteral("<x> * 2"), [&](mathForm2& dialog) {
            dialog.Text1->setText(QStringLiteral("1,5"));
            dialog.Command1->click();
            QCOMPARE(dialog.Label2->text(), QStringLiteral("Please enter a numeric value"));
            QVERIFY(dialog.isVisible());
            QTest::keyClick(dialog.Text1, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog.Command1);
            // Away to another window and back.
            QWidget other;
            other.show();
            other.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &other);
            QCOMPARE(dialog.Label2->text(), QStringLiteral("Please enter a numeric value"));
            dialog.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &dialog);
            QCOMPARE(dialog.Label2->text(), QString());
            QCOMPARE(QApplication::focusWidget(), dialog.Text1);
            dialog.Text1->setText(QStringLiteral("  2.5 "));
            dialog.Command1->click();
        });
        QCOMPARE(window->ValueDialog()->Text1->text(), QStringLiteral("2.5"));  // shown trimmed
        QCOMPARE(window->Label3->text(), QStringLiteral("\n        5"));
    }

    void escapeOnTheOkButtonAnswersNone() {
        EvaluateWhileDialog(QStringLiteral("<x> * 2"), [](mathForm2& dialog) {
            dialog.Text1->setText(QStringLiteral("4"));
            dialog.Command1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dialog.Command1, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(engine.dialogReply, std::string("none"));
        });
        QCOMPARE(window->Label3->text(), QStringLiteral("\n        Missing variable value"));
    }

    void enterOnTheOkButtonDoesNothing() {
        EvaluateWhileDialog(QStringLiteral("<x> * 2"), [](mathForm2& dialog) {
            dialog.Text1->setText(QStringLiteral("4"));
            dialog.Command1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dialog.Command1, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QTest::keyClick(dialog.Command1, Qt::Key_Space);  // a button is pressed with the space bar
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(window->Label3->text(), QStringLiteral("\n        8"));
    }
};

QTEST_MAIN(InteractionTest)
#include "interaction_test.moc"
