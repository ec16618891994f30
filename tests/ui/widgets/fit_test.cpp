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
#include <QTest>

#include "engine/messages.h"
#include "ui/windows/main_window.h"
#include "ui/windows/value_dialog.h"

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

    // Every message of the engine, with the largest number it can carry, and
    // the longest result, wholly shown in the result label.
    void resultLabelShowsEveryOutcome() {
        namespace messages = orvane_module::messages;
        mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::vector<std::string> outcomes{"-1.23456789012346E-100"};
        for (const std::string_view message : messages::fixedMessages) outcomes.emplace_back(message);
        for (const messages::Framed& message : messages::numberedMessages) {
            outcomes.push_back(
                messages::WithStandardNumber(message, message.head == messages::invalidCharacter.head ? 1000 : 200));
        }
        outcomes.push_back(messages::WithDigits(messages::emptyToken, 199));
        const QRect room = window.Label3->contentsRect();
        const QFontMetrics metrics(window.Label3->font());
        for (const std::string& outcome : outcomes) {
            window.ShowResult(outcome);
            const int flags = static_cast<int>(Qt::AlignLeft | Qt::AlignTop) |
                              (window.Label3->wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, room.width(), 10 * room.height()), flags, window.Label3->text());
            // Every line within the width, and the last line's letters above
            // the label's bottom edge.
            const int height = needed.height() - metrics.lineSpacing() + metrics.ascent();
            QVERIFY2(needed.width() <= room.width() && height <= room.height(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 x %3 of %4 x %5")
                                    .arg(QString::fromStdString(outcome))
                                    .arg(needed.width())
                                    .arg(height)
                                    .arg(room.width())
                                    .arg(room.height())));
        }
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
