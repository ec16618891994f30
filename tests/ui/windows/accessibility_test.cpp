// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows tell assistive technology, on a real X server with the
// accessibility bus: the roles of the windows; every outcome once, announced
// when the evaluation has ended, or where the toolkit cannot announce,
// carried by the box that has the focus then until the user moves on; the
// value dialog's refusal shown as a notification each time; and no focus
// handed along the buttons while the dialog waits, which leaves only Exit to
// press. What a screen reader makes of it is checked with the screen reader
// itself (screen_reader_test.sh).
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "ui/widgets/text_box.h"
#include "ui/windows/accessibility.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_box.h"
#include "ui/windows/value_dialog.h"

namespace {

QList<QPair<QObject*, QAccessible::Event>> events;
QStringList announced;  // the texts of announcements, in their order

void Record(QAccessibleEvent* event) {
    events.append({event->object(), event->type()});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        announced << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#endif
}

int CountEvents(QObject* object, QAccessible::Event type) {
    int count = 0;
    for (const auto& [source, kind] : events) count += source == object && kind == type ? 1 : 0;
    return count;
}

QAccessible::Role RoleOf(QObject* object) { return QAccessible::queryAccessibleInterface(object)->role(); }

QString NameOf(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

QString DescriptionOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    orvane_ui::mathForm1* window = nullptr;

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(Record);
        window = new orvane_ui::mathForm1;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The bridge to assistive technology comes up with the first window.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        window->activateWindow();  // no window manager here to do it
        QTRY_VERIFY(window->isActiveWindow());
    }

    void cleanupTestCase() {
        delete window;
        QAccessible::installUpdateHandler(nullptr);
    }

    void windowsHaveTheirRoles() {
        QCOMPARE(RoleOf(window), QAccessible::Window);
        orvane_ui::mathForm2 dialog;
        QCOMPARE(RoleOf(&dialog), QAccessible::Dialog);
        QCOMPARE(RoleOf(dialog.Label2), QAccessible::Notification);
        QCOMPARE(NameOf(dialog.Text1), dialog.Label1->text());  // the prompt names the value box
    }

    // The focus ends in the expression box, or for an invalid character in the
    // standardised form. The outcome is announced, or carried by that box;
    // the label is named by it.
    void outcomeGoesWithTheFocus_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("result") << "2 + 3"
                                << "5"
                                << "Text1";
        QTest::newRow("error") << "1 / 0"
                               << "zero divide"
                               << "Text1";
        QTest::newRow("the same result again") << "1 / 0"
                                               << "zero divide"
                                               << "Text1";
        QTest::newRow("invalid character") << "2 , 3"
                                           << "Invalid character at position 3"
                                           << "Text2";
        QTest::newRow("empty input") << " "
                                     << ""
                                     << "Text1";
    }

    void outcomeGoesWithTheFocus() {
        QFETCH(QString, expression);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        window->Text1->setPlainText(expression);
        window->Command1->setFocus();
        announced.clear();
        window->Command1->click();
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->objectName(), focus);
        if constexpr (orvane_ui::canAnnounce) {
            QCOMPARE(announced, message.isEmpty() ? QStringList() : QStringList{message});
            QCOMPARE(DescriptionOf(focused), QString());
        } else {
            QCOMPARE(DescriptionOf(focused), message);
        }
        QCOMPARE(NameOf(window->Label3), message);
    }

    // Coming back to a box later does not bring the old outcome back; the
    // box the focus returns to when a report box closes still tells it.
    void outcomeIsToldOnceItsEvaluationEnds() {
        window->Text1->setPlainText(QStringLiteral("2 + 3"));
        window->Command1->setFocus();
        window->Command1->click();
        announced.clear();
        QTest::keyClick(window->Text1, Qt::Key_Tab);
        QTRY_VERIFY(window->Command1->hasFocus());
        window->Text1->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(DescriptionOf(window->Text1), QString());
        QCOMPARE(announced, QStringList());

        window->Text1->setPlainText(QStringLiteral("7 - 1"));
        QStringList announcedWhileShown;
        QString describedWhileShown;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<orvane_ui::ReportBox*>(QApplication::activeModalWidget()) != nullptr);
            auto* box = qobject_cast<orvane_ui::ReportBox*>(QApplication::activeModalWidget());
            announcedWhileShown = announced;
            describedWhileShown = DescriptionOf(window->Text1);
            box->accept();
        });
        window->Command5->click();  // Tokens
        QCOMPARE(announcedWhileShown, QStringList());
        QTRY_VERIFY(window->Text1->hasFocus());
        if constexpr (orvane_ui::canAnnounce) {
            QCOMPARE(announced, QStringList{QStringLiteral("6")});
        } else {
            QCOMPARE(describedWhileShown, QStringLiteral("6"));
            QCOMPARE(DescriptionOf(window->Text1), QStringLiteral("6"));
        }
    }

    // Two refused entries, one with the focus staying in the value box: the
    // message is shown anew each time, and gone again when the dialog comes
    // back. Meanwhile no button of the main window took the focus.
    void dialogRefusalsAreShownEachTime() {
        window->Text1->setPlainText(QStringLiteral("<x> + 1"));
        window->Command1->setFocus();
        QVERIFY(window->Command1->hasFocus());
        events.clear();
        int refusalsShown = -1;
        QTimer::singleShot(0, this, [this, &refusalsShown] {
            // However the checks end, the value is given, so the evaluation ends.
            const auto answer = qScopeGuard([this] {
                if (orvane_ui::mathForm2* dialog = window->ValueDialog()) {
                    dialog->Text1->setText(QStringLiteral("2"));
                    dialog->Command1->click();
                }
            });
            orvane_ui::mathForm2* dialog = window->ValueDialog();
            QTRY_VERIFY(dialog != nullptr && dialog->isActiveWindow());
            QVERIFY(!dialog->Label2->isVisible());
            dialog->Text1->setText(QStringLiteral("ab"));
            QTest::keyClick(dialog->Text1, Qt::Key_Return);
            QTest::keyClick(dialog->Text1, Qt::Key_Return);
            QVERIFY(dialog->Label2->isVisible());
            QCOMPARE(NameOf(dialog->Label2), QStringLiteral("Please enter a numeric value"));
            refusalsShown = CountEvents(dialog->Label2, QAccessible::ObjectShow);
        });
        window->Command1->click();
        QCOMPARE(refusalsShown, 2);
        QCOMPARE(NameOf(window->Label3), QStringLiteral("3"));
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            QVERIFY2(CountEvents(button, QAccessible::Focus) == 0, qPrintable(button->objectName()));
        }
    }

    // The main window activated while a value is awaited, as the press of a
    // click on a disabled button does, gives its focus to the expression box,
    // and the click once released hands the keyboard back to the value box:
    // no button of the main window is told on the way that it has the focus.
    void mainWindowActivatedDuringTheWait() {
        window->Text1->setPlainText(QStringLiteral("<x> + 1"));
        window->Command1->setFocus();  // where a click on Evaluate leaves it
        bool handedBack = false;
        QTimer::singleShot(0, this, [this, &handedBack] {
            orvane_ui::mathForm2* dialog = window->ValueDialog();
            const auto answer = qScopeGuard([dialog] {
                if (dialog == nullptr) return;
                dialog->Text1->setText(QStringLiteral("2"));
                dialog->Command1->click();
            });
            QTRY_VERIFY(dialog != nullptr && dialog->isActiveWindow());
            events.clear();
            bool activated = false;
            const QMetaObject::Connection watch =
                connect(qApp, &QGuiApplication::focusWindowChanged, this,
                        [this, &activated](QWindow* focused) { activated |= focused == window->windowHandle(); });
            window->activateWindow();
            QTRY_VERIFY(activated);
            disconnect(watch);
            QCOMPARE(QApplication::focusWidget(), window->Text1);
            QTest::mouseClick(window->Command1, Qt::LeftButton);  // disabled
            QTRY_VERIFY(dialog->isActiveWindow());
            QCOMPARE(QApplication::focusWidget(), dialog->Text1);
            handedBack = true;
        });
        window->Command1->click();
        QVERIFY(handedBack);
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            QVERIFY2(CountEvents(button, QAccessible::Focus) == 0, qPrintable(button->objectName()));
        }
        QCOMPARE(NameOf(window->Label3), QStringLiteral("3"));
    }

    // While the dialog waits only Exit can be pressed, also where another
    // window had taken the activation before the question came; afterwards
    // every button is back.
    void onlyExitWhileAValueIsAwaited_data() {
        QTest::addColumn<bool>("activeAtThePress");
        QTest::newRow("main window active") << true;
        QTest::newRow("another window active") << false;
    }

    void onlyExitWhileAValueIsAwaited() {
        QFETCH(bool, activeAtThePress);
        QWidget other;
        if (!activeAtThePress) {
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            other.activateWindow();
            QTRY_VERIFY(other.isActiveWindow());
        }
        window->Text1->setPlainText(QStringLiteral("<x> + 1"));
        QStringList enabledDuringWait;
        QTimer::singleShot(0, this, [this, &enabledDuringWait] {
            orvane_ui::mathForm2* dialog = window->ValueDialog();
            const auto answer = qScopeGuard([dialog] {
                if (dialog == nullptr) return;
                dialog->Text1->setText(QStringLiteral("2"));
                dialog->Command1->click();
            });
            QTRY_VERIFY(dialog != nullptr && dialog->isActiveWindow());
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->isEnabled()) enabledDuringWait << button->text();
            }
        });
        window->Command1->click();
        QCOMPARE(enabledDuringWait, QStringList{QStringLiteral("Exit")});
        QCOMPARE(NameOf(window->Label3), QStringLiteral("3"));
        for (QPushButton* button : window->findChildren<QPushButton*>()) QVERIFY(button->isEnabled());
        other.hide();
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
