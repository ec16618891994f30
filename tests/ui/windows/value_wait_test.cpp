// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the wait for a value, on a small owner window of its own:
// which of the owner's events give the keyboard back to the dialog and
// which do not, the commands disabled meanwhile, and the loop that ends only
// when the dialog hides for good.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <cstdint>
#include <memory>

#include "ui/windows/value_dialog.h"
#include "ui/windows/value_wait.h"

using orvane_ui::mathForm2;
using orvane_ui::ValueWait;

namespace {

// What the owner saw during the wait, as mathForm1 forwards it.
enum class Seen : std::uint8_t {
    ReleaseOnBackground,  // on the window itself, or a label on it
    ReleaseOnDisabledCommand,
    ReleaseOnBox,           // an enabled control that takes the click
    ActivationAlone,        // the owner activated, the pointer on it
    ActivationPointerAway,  // the owner activated, the pointer elsewhere
    RestoreThenActivation,  // back from minimised, then activated
    RestoreDialogFirst,     // back from minimised, the dialog active first
    ReleaseAfterTheWait,
};

struct Owner {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QPushButton* evaluate = new QPushButton(QStringLiteral("Evaluate"), &window);
    QPushButton* exit = new QPushButton(QStringLiteral("Exit"), &window);
};

void Activate(QWidget& window) {
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}

// The owner, its wait and the dialog, once the owner is shown and has the
// keyboard and the dialog is shown beside it.
struct Fixture {
    explicit Fixture(bool minimisedStateKnown)
        : wait(&owner.window, {owner.evaluate}, owner.box, minimisedStateKnown) {}

    bool Shown() {
        owner.window.show();
        if (!QTest::qWaitForWindowExposed(&owner.window)) return false;
        owner.window.activateWindow();
        if (!QTest::qWaitFor([this] { return owner.window.isActiveWindow(); })) return false;
        dialog.show();
        return true;
    }

    Owner owner;
    ValueWait wait;
    mathForm2 dialog;
};

}  // namespace

Q_DECLARE_METATYPE(Seen)

class ValueWaitTest : public QObject {
    Q_OBJECT

private slots:
    void handBack_data() {
        QTest::addColumn<Seen>("seen");
        QTest::addColumn<bool>("minimisedStateKnown");
        QTest::addColumn<bool>("handsBack");
        // X11 tells a window that it was minimised; Wayland does not.
        for (const bool known : {true, false}) {
            const char* system = known ? "X11" : "Wayland";
            const auto row = [system](const char* name) -> QTestData& { return QTest::addRow("%s: %s", system, name); };
            row("release on the background") << Seen::ReleaseOnBackground << known << true;
            row("release on a disabled command") << Seen::ReleaseOnDisabledCommand << known << true;
            row("release on the box") << Seen::ReleaseOnBox << known << false;
            row("activation with the pointer on the window") << Seen::ActivationAlone << known << false;
            row("after the wait") << Seen::ReleaseAfterTheWait << known << false;
        }
        QTest::newRow("X11: activation with the pointer away") << Seen::ActivationPointerAway << true << false;
        QTest::newRow("Wayland: activation with the pointer away") << Seen::ActivationPointerAway << false << true;
        QTest::newRow("X11: restore, then activation") << Seen::RestoreThenActivation << true << true;
        QTest::newRow("X11: restore, the dialog active first") << Seen::RestoreDialogFirst << true << false;
    }

    void handBack() {
        QFETCH(Seen, seen);
        QFETCH(bool, minimisedStateKnown);
        QFETCH(bool, handsBack);
        Fixture fixture(minimisedStateKnown);
        QVERIFY(fixture.Shown());
        Owner& owner = fixture.owner;
        ValueWait& wait = fixture.wait;
        mathForm2& dialog = fixture.dialog;
        wait.Begin(dialog);
        Activate(dialog);
        QEvent deactivated(QEvent::ActivationChange);
        wait.OwnerChanged(&deactivated);
        QVERIFY(!owner.evaluate->isEnabled());

        // The restore comes while another program has the keyboard; every
        // other event once the owner has it.
        QWidget elsewhere;
        if (seen == Seen::RestoreThenActivation || seen == Seen::RestoreDialogFirst) {
            elsewhere.show();
            Activate(elsewhere);
        } else {
            Activate(owner.window);
        }
        owner.window.setAttribute(Qt::WA_UnderMouse, seen != Seen::ActivationPointerAway);
        QEvent activated(QEvent::ActivationChange);
        QWindowStateChangeEvent restored(Qt::WindowMinimized);
        switch (seen) {
            case Seen::ReleaseOnBackground: wait.Released(&owner.window); break;
            case Seen::ReleaseOnDisabledCommand: wait.Released(owner.evaluate); break;
            case Seen::ReleaseOnBox: wait.Released(owner.box); break;
            case Seen::ActivationAlone:
            case Seen::ActivationPointerAway: wait.OwnerChanged(&activated); break;
            case Seen::RestoreThenActivation:
                wait.OwnerChanged(&restored);
                Activate(owner.window);
                wait.OwnerChanged(&activated);
                break;
            case Seen::RestoreDialogFirst:
                wait.OwnerChanged(&restored);
                Activate(dialog);
                Activate(owner.window);
                wait.OwnerChanged(&activated);
                break;
            case Seen::ReleaseAfterTheWait:
                wait.End();
                wait.Released(&owner.window);
                break;
        }
        if (handsBack) {
            QTRY_VERIFY(dialog.isActiveWindow());
            QVERIFY(dialog.isVisible());
        } else {
            QTest::qWait(50);  // a hand-back waits for the event loop
            QVERIFY(owner.window.isActiveWindow());
        }
        wait.End();
    }

    // Disabled are the commands named, only while the owner does not have
    // the keyboard; the focus leaves a disabled command for the box.
    void commands() {
        Fixture fixture(true);
        QVERIFY(fixture.Shown());
        Owner& owner = fixture.owner;
        ValueWait& wait = fixture.wait;
        mathForm2& dialog = fixture.dialog;
        owner.evaluate->setFocus();
        wait.Begin(dialog);
        QVERIFY(owner.evaluate->isEnabled());  // the owner still has the keyboard
        Activate(dialog);
        QEvent deactivated(QEvent::ActivationChange);
        wait.OwnerChanged(&deactivated);
        QVERIFY(!owner.evaluate->isEnabled());
        QVERIFY(owner.exit->isEnabled());
        QCOMPARE(owner.window.focusWidget(), owner.box);
        wait.End();
        QVERIFY(owner.evaluate->isEnabled());
        QVERIFY(!wait.Waiting());
        // A wait that begins with the dialog already active.
        wait.Begin(dialog);
        QVERIFY(!owner.evaluate->isEnabled());
        wait.End();
    }

    // The loop ends when the dialog hides, and not when a hand-back on
    // Wayland hides it only to show it anew.
    void loop() {
        Fixture fixture(false);
        QVERIFY(fixture.Shown());
        ValueWait& wait = fixture.wait;
        mathForm2& dialog = fixture.dialog;
        bool waitingAfterShowingAnew = false;
        int hidden = 0;
        connect(&dialog, &mathForm2::Hidden, this, [&hidden] { ++hidden; });
        QTimer::singleShot(0, this, [&] {
            wait.HandBack();
            QTimer::singleShot(0, this, [&] {
                waitingAfterShowingAnew = wait.Waiting() && dialog.isVisible();
                dialog.hide();
            });
        });
        wait.Run(dialog);
        QVERIFY(!wait.Waiting());
        QTest::qWait(10);
        QVERIFY(waitingAfterShowingAnew);
        QCOMPARE(hidden, 2);
    }
};

QTEST_MAIN(ValueWaitTest)
#include "value_wait_test.moc"
