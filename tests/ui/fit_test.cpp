// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption and design text fits inside its control in the font actually
// found, at the scale factor the test runs with.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

#include "ui/main_window.h"
#include "ui/value_dialog.h"

using orvane_ui::mathForm1;
using orvane_ui::mathForm2;

class FitTest : public QObject {
    Q_OBJECT

private:
    // The text's ink and advance, in device-independent pixels, against the
    // room the control leaves for it.
    static void ExpectFits(QWidget* control, const QString& text, QRect room) {
        const QFontMetrics metrics(control->font());
        const QString where = control->window()->objectName() + "." + control->objectName() + " \"" + text + "\"";
        QVERIFY2(metrics.horizontalAdvance(text) <= room.width(), qPrintable(where + " is too wide"));
        QVERIFY2(metrics.boundingRect(text).width() <= room.width(), qPrintable(where + " inks too wide"));
        QVERIFY2(metrics.height() <= room.height(), qPrintable(where + " is too tall"));
    }

    static void ExpectCaptionsFit(QWidget* window) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) ExpectFits(label, label->text(), label->contentsRect());
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            ExpectFits(button, button->text(), button->rect().adjusted(2, 2, -2, -2));  // inside the frame
        }
    }

private slots:
    void scaleFactorIsInForce() {
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        QVERIFY(!factor.isEmpty());
        mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), factor.toDouble());
    }

    void mainWindowCaptionsFit() {
        mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ExpectCaptionsFit(&window);
    }

    // The dialog as designed, and with the longest prompt it can get.
    void valueDialogTextsFit() {
        mathForm2 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ExpectCaptionsFit(&dialog);
        QStyleOptionFrame frame;
        frame.initFrom(dialog.Text1);
        const QRect entry = dialog.style()->subElementRect(QStyle::SE_LineEditContents, &frame, dialog.Text1);
        ExpectFits(dialog.Text1, dialog.Text1->text(), entry);
        dialog.Label1->setText(QStringLiteral("enter a value for <W>"));
        ExpectCaptionsFit(&dialog);
        dialog.Label2->setText(QStringLiteral("Please enter a numeric value"));
        ExpectCaptionsFit(&dialog);
    }
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
