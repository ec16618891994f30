// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box on its own: the limit on what typing, a paste or an input
// method puts in, the caret after a paste, selections that keep surrogate
// pairs whole, and the bound on the undo history.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "tests/support/keys.h"
#include "ui/platform/faces.h"
#include "ui/widgets/text_box.h"

using orvane_test::PasteByKeys;
using orvane_ui::TextBox;

class TextBoxTest : public QObject {
    Q_OBJECT

private:
    TextBox* box = nullptr;

    static QString Repeated(QChar c, int count) { return QString(count, c); }

    // What an input method does when the user picks a candidate: commits it,
    // in place of `replaced` characters before the caret.
    static void Commit(QWidget* target, const QString& text, int replaced) {
        QInputMethodEvent event(QString(), {});
        event.setCommitString(text, -replaced, replaced);
        QApplication::sendEvent(target, &event);
    }

private slots:
    // A box of the expression box's size and face, where the arrow keys move
    // by columns.
    void init() {
        box = new TextBox(nullptr);
        box->setFont(orvane_ui::FaceFont(orvane_ui::Face::Mono, 9.75));
        box->resize(333, 73);
        box->show();
        QVERIFY(QTest::qWaitForWindowActive(box));
    }

    void cleanup() {
        delete box;
        box = nullptr;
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
        box->setPlainText(Repeated('a', before));
        box->moveCursor(QTextCursor::End);
        if (selectAll) box->selectAll();
        QApplication::clipboard()->setText(Repeated('b', pasted));
        PasteByKeys(box);
        const QString expected =
            (selectAll ? QString() : Repeated('a', before)) + Repeated('b', after - (selectAll ? 0 : before));
        QCOMPARE(box->RawText(), expected);
    }

    void pastedLineBreaksCountOnce() {
        box->setPlainText(Repeated('a', 996));
        box->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(QStringLiteral("1\r\n2\r3\n4"));
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->RawText(), Repeated('a', 996) + QStringLiteral("1\n2\n"));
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
        box->setPlainText(Repeated('a', before));
        box->moveCursor(QTextCursor::End);
        if (paste) {
            QApplication::clipboard()->setText(inserted);
            PasteByKeys(box);
        } else {
            Commit(box, inserted, replaced);
        }
        QCOMPARE(box->RawText(), Repeated('a', before - replaced) + kept);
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
        box->setPlainText(before);
        box->Select(start, length);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(box, QKeySequence::Paste);
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClicks(box, QStringLiteral("+"));
        QCOMPARE(box->RawText(), after);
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
        box->setPlainText(text);
        box->Select(start, length);
        QCOMPARE(box->SelectionStart(), selectedStart);
        QCOMPARE(box->SelectionLength(), selectedLength);
    }

    void typingStopsAtTheLimit() {
        box->setPlainText(Repeated('a', 998));
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, QStringLiteral("xyz"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->RawText(), Repeated('a', 998) + QStringLiteral("xy"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->RawText(), Repeated('a', 998) + QStringLiteral("x\n"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("5"));
        QCOMPARE(box->RawText(), QStringLiteral("5"));

        // Text the program put there beyond the limit still gives way to
        // deleting and caret keys; only characters are refused.
        box->setPlainText(Repeated('a', 1003));
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QStringLiteral("x"));
        QCOMPARE(box->RawText(), Repeated('a', 1001));
    }

    // A paste with no text in it leaves the box and its selection alone, and
    // the read-only box takes no paste.
    void pasteWithoutTextChangesNothing() {
        box->setPlainText(QStringLiteral("2 + 3"));
        box->selectAll();
        auto* picture = new QMimeData;
        picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
        QApplication::clipboard()->setMimeData(picture);
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->RawText(), QStringLiteral("2 + 3"));
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("2 + 3"));

        box->setPlainText(QStringLiteral("1 + 1"));
        box->setReadOnly(true);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QApplication::clipboard()->setText(QStringLiteral("9"));
        box->selectAll();
        QTest::keySequence(box, QKeySequence::Paste);
        box->paste();
        QCOMPARE(box->RawText(), QStringLiteral("1 + 1"));
    }

    // Pastes for the life of the process must not grow the undo history
    // without end; the latest edits can still be undone.
    void undoHistoryIsBounded() {
        for (int i = 0; i < 3 * TextBox::maxUndoSteps; ++i) {
            box->selectAll();
            box->InsertTyped(QString::number(i) + QStringLiteral(" + 1"));
            QCoreApplication::processEvents();
        }
        QVERIFY(box->document()->availableUndoSteps() <= TextBox::maxUndoSteps + 1);
        QCOMPARE(box->SelectionStart(), box->Length());  // the caret stayed
        const QString last = box->RawText();
        box->selectAll();
        box->InsertTyped(QStringLiteral("2 * 3"));
        box->undo();
        QCOMPARE(box->RawText(), last);
    }

    // Cutting the undo history keeps the caret where the user left it, with
    // nothing selected, so the next key goes where it would have gone.
    void caretStaysWhenTheUndoHistoryIsCut() {
        box->setPlainText(QStringLiteral("()"));
        box->Select(1, 0);
        const int keys = 2 * TextBox::maxUndoSteps + 1;
        for (int i = 0; i < keys; ++i) {
            QTest::keyClicks(box, QStringLiteral("1"));
            QTest::keyClick(box, Qt::Key_Left);  // each key an undo step of its own
            QCoreApplication::processEvents();
        }
        QTest::keyClicks(box, QStringLiteral("+"));
        QCOMPARE(box->RawText(), QStringLiteral("(+") + Repeated('1', keys) + QStringLiteral(")"));
    }
};

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
