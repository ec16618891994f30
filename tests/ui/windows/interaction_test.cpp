// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window and the value dialog in use: where keys and the caret go,
// the limit of the expression box, Escape, and the wait for a value.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdlib>
#include <functional>

#include "engine/engine_state.h"
#include "tests/support/pixels.h"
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

    static QString Repeated(QChar c, int count) { return QString(count, c); }

    // Ctrl+V as a keyboard sends it: the key carries a control character, not
    // the letter.
    static void PasteByKeys(QWidget* box) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }

    // What an input method does when the user picks a candidate: commits it,
    // in place of `replaced` characters before the caret.
    static void Commit(QWidget* box, const QString& text, int replaced) {
        QInputMethodEvent event(QString(), {});
        event.setCommitString(text, -replaced, replaced);
        QApplication::sendEvent(box, &event);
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

    void pasteIsCutAtTheLimit_data() {
        QTest::addColumn<int>("before");  // characters in the box
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<int>("pasted");
        QTest::addColumn<int>("after");
        QTest::newRow("long paste into an empty box") << 0 << false << 1500 << 1000;
        QTest::newRow("paste that fits in part") << 400 << false << 700 << 1000;
        QTest::newRow("paste that fits") << 400 << false << 600 << 1000;
        QTest::newRow("paste in place of everything") << 1000 << true << 10 << 10;
        QTest::newRow("full box") << 1000 << false << 5 << 1000;
    }

    void pasteIsCutAtTheLimit() {
        QFETCH(int, before);
        QFETCH(bool, selectAll);
        QFETCH(int, pasted);
        QFETCH(int, after);
        window->Text1->setPlainText(Repeated('a', before));
        window->Text1->moveCursor(QTextCursor::End);
        if (selectAll) window->Text1->selectAll();
        QApplication::clipboard()->setText(Repeated('b', pasted));
        PasteByKeys(window->Text1);
        const QString expected =
            (selectAll ? QString() : Repeated('a', before)) + Repeated('b', after - (selectAll ? 0 : before));
        QCOMPARE(window->Text1->RawText(), expected);
    }

    void pastedLineBreaksCountOnce() {
        window->Text1->setPlainText(Repeated('a', 996));
        window->Text1->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(QStringLiteral("1\r\n2\r3\n4"));
        QTest::keySequence(window->Text1, QKeySequence::Paste);
        QCOMPARE(window->Text1->RawText(), Repeated('a', 996) + QStringLiteral("1\n2\n"));
    }

    void insertsStopAtTheLimitBetweenCharacters_data() {
        QTest::addColumn<bool>("paste");  // else an input method's commit
        QTest::addColumn<int>("before");  // characters in the box, the caret at the end
        QTest::addColumn<int>("replaced");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("kept");                  // what of it goes in
        const QString face = QStringLiteral("\U0001F600");  // one character, two UTF-16 units
        for (const bool paste : {true, false}) {
            const QString how = QLatin1String(paste ? "paste: " : "commit: ");
            QTest::newRow(qPrintable(how + "pair that fits exactly")) << paste << 998 << 0 << face << face;
            QTest::newRow(qPrintable(how + "pair across the limit"))
                << paste << 997 << 0 << QStringLiteral("ab") + face << QStringLiteral("ab");
            QTest::newRow(qPrintable(how + "pair with one place left")) << paste << 999 << 0 << face << QString();
            QTest::newRow(qPrintable(how + "full box")) << paste << 1000 << 0 << QStringLiteral("x") << QString();
        }
        QTest::newRow("commit: too long") << false << 990 << 0 << Repeated('b', 20) << Repeated('b', 10);
        QTest::newRow("commit: in place of the last character of a full box")
            << false << 1000 << 1 << QStringLiteral("\u00e9") << QStringLiteral("\u00e9");
        QTest::newRow("commit: in place of two, one place more")
            << false << 1000 << 2 << QStringLiteral("xyz") << QStringLiteral("xy");
    }

    void insertsStopAtTheLimitBetweenCharacters() {
        QFETCH(bool, paste);
        QFETCH(int, before);
        QFETCH(int, replaced);
        QFETCH(QString, inserted);
        QFETCH(QString, kept);
        window->Text1->setPlainText(Repeated('a', before));
        window->Text1->moveCursor(QTextCursor::End);
        if (paste) {
            QApplication::clipboard()->setText(inserted);
            PasteByKeys(window->Text1);
        } else {
            Commit(window->Text1, inserted, replaced);
        }
        QCOMPARE(window->Text1->RawText(), Repeated('a', before - replaced) + kept);
    }

    // After a paste the caret stands after what went in, and the arrow keys
    // move on from there: Up keeps the caret's new column.
    void arrowKeysGoOnFromAPaste_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");  // the selection the paste replaces
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");  // after the paste, Up and a "+"
        QTest::newRow("on an empty last line") << "abcdef\n"
                                               << 7 << 0 << "xyz"
                                               << "abc+def\nxyz";
        QTest::newRow("lines in place of a selection") << "abcdef" << 2 << 2 << "12\n345"
                                                       << "ab1+2\n345ef";
    }

    void arrowKeysGoOnFromAPaste() {
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        window->Text1->setPlainText(before);
        window->Text1->Select(start, length);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(window->Text1, QKeySequence::Paste);
        QTest::keyClick(window->Text1, Qt::Key_Up);
        QTest::keyClicks(window->Text1, QStringLiteral("+"));
        QCOMPARE(window->Text1->RawText(), after);
    }

    // A selection takes a character outside the Basic Multilingual Plane
    // whole, whichever half of its surrogate pair it starts or ends in; a
    // caret inside one stands before it.
    void selectionKeepsSurrogatePairsWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("selectedStart");
        QTest::addColumn<int>("selectedLength");
        const QString pair = QStringLiteral("a\U0001F600b");  // the pair at 1 and 2
        QTest::newRow("from its first half") << pair << 1 << 1 << 1 << 2;
        QTest::newRow("from its second half") << pair << 2 << 1 << 1 << 2;
        QTest::newRow("ending in it") << pair << 0 << 2 << 0 << 3;
        QTest::newRow("across it") << pair << 0 << 4 << 0 << 4;
        QTest::newRow("caret inside it") << pair << 2 << 0 << 1 << 0;
        QTest::newRow("at the end of the text") << QStringLiteral("a\U0001F600") << 1 << 1 << 1 << 2;
        QTest::newRow("beyond the end") << QStringLiteral("a\U0001F600") << 2 << 5 << 1 << 2;
        QTest::newRow("no pair") << QStringLiteral("abc") << 1 << 1 << 1 << 1;
    }

    void selectionKeepsSurrogatePairsWhole() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, selectedStart);
        QFETCH(int, selectedLength);
        window->Text2->setPlainText(text);
        window->Text2->Select(start, length);
        QCOMPARE(window->Text2->SelectionStart(), selectedStart);
        QCOMPARE(window->Text2->SelectionLength(), selectedLength);
    }

    void typingStopsAtTheLimit() {
        window->Text1->setPlainText(Repeated('a', 998));
        window->Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(window->Text1, QStringLiteral("xyz"));
        QTest::keyClick(window->Text1, Qt::Key_Return);
        QCOMPARE(window->Text1->RawText(), Repeated('a', 998) + QStringLiteral("xy"));
        QTest::keyClick(window->Text1, Qt::Key_Backspace);
        QTest::keyClick(window->Text1, Qt::Key_Return);
        QCOMPARE(window->Text1->RawText(), Repeated('a', 998) + QStringLiteral("x\n"));
        window->Text1->selectAll();
        QTest::keyClicks(window->Text1, QStringLiteral("5"));
        QCOMPARE(window->Text1->RawText(), QStringLiteral("5"));

        // Text the program put there beyond the limit still gives way to
        // deleting and caret keys; only characters are refused.
        window->Text1->setPlainText(Repeated('a', 1003));
        window->Text1->moveCursor(QTextCursor::End);
        QTest::keyClick(window->Text1, Qt::Key_Backspace);
        QTest::keyClick(window->Text1, Qt::Key_Home);
        QTest::keyClick(window->Text1, Qt::Key_Delete);
        QTest::keyClicks(window->Text1, QStringLiteral("x"));
        QCOMPARE(window->Text1->RawText(), Repeated('a', 1001));
    }

    // A paste with no text in it leaves the box and its selection alone, and
    // the read-only box takes no paste.
    void pasteWithoutTextChangesNothing() {
        window->Text1->setPlainText(QStringLiteral("2 + 3"));
        window->Text1->selectAll();
        auto* picture = new QMimeData;
        picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
        QApplication::clipboard()->setMimeData(picture);
        QTest::keySequence(window->Text1, QKeySequence::Paste);
        QCOMPARE(window->Text1->RawText(), QStringLiteral("2 + 3"));
        QCOMPARE(window->Text1->textCursor().selectedText(), QStringLiteral("2 + 3"));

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
    // wrap anew when it outgrows the box; each is framed by a line halfway
    // between the window's text and background colours.
    void boxesAsPainted() {
        window->Text1->setPlainText(QStringLiteral("1"));
        for (orvane_ui::TextBox* box : {window->Text1, window->Text2}) {
            QVERIFY2(box->verticalScrollBar()->isVisible(), qPrintable(box->objectName()));
            const QPalette& colours = box->palette();
            const QColor text = colours.color(QPalette::WindowText);
            const QColor back = colours.color(QPalette::Window);
            const int x = box->x() + box->width() / 2;
            const QColor line = orvane_test::PixelAt(window, {x, box->y()});
            const QString seen =
                box->objectName() + ": frame " + line.name() + " between " + text.name() + " and " + back.name();
            QVERIFY2(std::abs(2 * line.red() - text.red() - back.red()) <= 2, qPrintable(seen));
            QVERIFY2(std::abs(2 * line.green() - text.green() - back.green()) <= 2, qPrintable(seen));
            QVERIFY2(std::abs(2 * line.blue() - text.blue() - back.blue()) <= 2, qPrintable(seen));
        }
    }

    // Pastes for the life of the process must not grow the undo history
    // without end; the latest edits can still be undone.
    void undoHistoryIsBounded() {
        for (int i = 0; i < 3 * orvane_ui::TextBox::maxUndoSteps; ++i) {
            window->Text1->selectAll();
            window->Text1->InsertTyped(QString::number(i) + QStringLiteral(" + 1"));
            QCoreApplication::processEvents();
        }
        QVERIFY(window->Text1->document()->availableUndoSteps() <= orvane_ui::TextBox::maxUndoSteps + 1);
        QCOMPARE(window->Text1->SelectionStart(), window->Text1->Length());  // the caret stayed
        const QString last = window->Text1->RawText();
        window->Text1->selectAll();
        window->Text1->InsertTyped(QStringLiteral("2 * 3"));
        window->Text1->undo();
        QCOMPARE(window->Text1->RawText(), last);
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
        const int line = static_cast<int>(factor);  // the frame line's width in device pixels
        const int middleX = image.width() / 3;      // left of the scroll bar
        const int middleY = image.height() / 2;
        QCOMPARE(image.pixelColor(middleX, line).name(), base);                       // below the top line
        QCOMPARE(image.pixelColor(line, middleY).name(), base);                       // right of the left line
        QCOMPARE(image.pixelColor(middleX, image.height() - 1 - line).name(), base);  // above the bottom line
    }

    // Cutting the undo history keeps the caret where the user left it, with
    // nothing selected, so the next key goes where it would have gone.
    void caretStaysWhenTheUndoHistoryIsCut() {
        window->Text1->setPlainText(QStringLiteral("()"));
        window->Text1->Select(1, 0);
        const int keys = 2 * orvane_ui::TextBox::maxUndoSteps + 1;
        for (int i = 0; i < keys; ++i) {
            QTest::keyClicks(window->Text1, QStringLiteral("1"));
            QTest::keyClick(window->Text1, Qt::Key_Left);  // each key an undo step of its own
            QCoreApplication::processEvents();
        }
        QTest::keyClicks(window->Text1, QStringLiteral("+"));
        QCOMPARE(window->Text1->RawText(), QStringLiteral("(+") + Repeated('1', keys) + QStringLiteral(")"));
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

    // However the main window becomes active while a value is awaited, the
    // keys typed next go where a keyboard sends them and answer the dialog;
    // meanwhile the main window's focus rests on no button, all of which but
    // Exit are disabled.
    void keysAfterTheMainWindowWasActivatedAnswerTheDialog_data() {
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

    void keysAfterTheMainWindowWasActivatedAnswerTheDialog() {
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
                if (then == QLatin1String("second click")) {
                    QTest::mouseClick(pressed, Qt::LeftButton);
                } else if (then == QLatin1String("background")) {
                    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(30, 30));
                } else {
                    window->showMinimized();
                    window->showNormal();
                }
                ActivateMainWindow(focusThen);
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

    void buttonsComeBackAfterAMissingValue() {
        EvaluateWhileDialog(QStringLiteral("<x> + 1"), [](mathForm2& dialog) { dialog.Command2->click(); });
        QCOMPARE(window->Label3->text(), QStringLiteral("\n        Missing variable value"));
        for (QPushButton* button : Buttons()) QVERIFY2(button->isEnabled(), qPrintable(button->text()));
    }

    void endingDuringTheWait_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("mainActivatedFirst");  // and the keyboard handed back to the dialog
        QTest::newRow("Exit") << "Exit" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("close control") << "close" << false;
        QTest::newRow("Exit after the main window was activated") << "Exit" << true;
        QTest::newRow("close control after the main window was activated") << "close" << true;
    }

    // The waiting evaluation returns without a second question and without
    // touching either window.
    void endingDuringTheWait() {
        QFETCH(QString, how);
        QFETCH(bool, mainActivatedFirst);
        EvaluateWhileDialog(QStringLiteral("<x> + <y>"), [&](mathForm2& dialog) {
            if (mainActivatedFirst) {
                QWidget* focusThen = nullptr;
                ActivateMainWindow(focusThen);
                QTRY_COMPARE(QApplication::activeWindow(), &dialog);
            }
            if (how == QLatin1String("Exit")) {
                window->Command3->click();
            } else if (how == QLatin1String("Escape")) {
                QTest::keyClick(window->Text1, Qt::Key_Escape);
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
            // Away to another window: the main window would hand the
            // keyboard straight back.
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
