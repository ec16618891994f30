// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader hears the outcome of Evaluate: every new result or message
// in the result label sends an accessibility event on the label.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "engine/engine_state.h"
#include "ui/main_window.h"
#include "ui/text_box.h"

namespace {

QList<QPair<QObject*, QAccessible::Event>> events;

void Record(QAccessibleEvent* event) { events.append({event->object(), event->type()}); }

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void resultAndMessageAreAnnounced() {
        QAccessible::installUpdateHandler(Record);
        orvane_ui::mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The bridge to assistive technology comes up with the first window.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);

        const auto announced = [&](const QString& expected) {
            return std::ranges::any_of(events, [&](const auto& event) {
                return event.first == window.Label3 && event.second == QAccessible::DescriptionChanged &&
                       window.Label3->accessibleDescription() == expected;
            });
        };
        for (const QString& expression : {QStringLiteral("2 + 3"), QStringLiteral("1 / 0"), QStringLiteral("2 + 3")}) {
            events.clear();
            window.Text1->setPlainText(expression);
            window.Command1->click();
            QVERIFY2(announced(expression == "1 / 0" ? "zero divide" : "5"), qPrintable(expression));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(window.Label3)->text(QAccessible::Name),
                 QStringLiteral("Result"));
        QAccessible::installUpdateHandler(nullptr);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
