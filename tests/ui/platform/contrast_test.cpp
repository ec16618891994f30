// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every label, box and button of both windows and of a report box is easily
// read in a light, a dark and a high-contrast palette: its text stands out
// from its background by 4.5 to 1 at least, selected or disabled too, and a
// button's focus mark by 3 to 1. Read from the windows as painted.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextCursor>
#include <algorithm>

#include "tests/support/pixels.h"
#include "ui/platform/contrast.h"
#include "ui/widgets/text_box.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_box.h"
#include "ui/windows/value_dialog.h"

using orvane_test::AsShown;
using orvane_ui::ContrastRatio;
using orvane_ui::mathForm1;
using orvane_ui::mathForm2;

Q_DECLARE_METATYPE(QPalette)

namespace {

// A palette from a list of colours in the order of QPalette's roles, as
// theme files give them.
QPalette FromRoles(const QStringList& active, const QStringList& disabled) {
    QPalette palette;
    for (int role = 0; role < active.size(); ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Active, r, QColor(active[role]));
        palette.setColor(QPalette::Inactive, r, QColor(active[role]));
        palette.setColor(QPalette::Disabled, r, QColor(disabled[role]));
    }
    return palette;
}

// The "darker" scheme that qt6ct ships.
QPalette DarkPalette() {
    const QStringList active = QStringLiteral(
                                   "#ffffff #424245 #979797 #5e5c5b #302f2e #4a4947 #ffffff #ffffff #ffffff #3d3d3d "
                                   "#222020 #e7e4e0 #12608a #f9f9f9 #0986d3 #a70b06 #5c5b5a #ffffff #3f3f36 #ffffff "
                                   "#80ffffff")
                                   .split(QLatin1Char(' '));
    QStringList disabled = active;
    for (int role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        disabled[role] = QStringLiteral("#808080");
    }
    return FromRoles(active, disabled);
}

// White on black, with a cyan selection and green disabled text.
QPalette HighContrastPalette() {
    QPalette palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::gray, Qt::white, Qt::white, Qt::black, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x3f, 0xf2, 0x3f));
    }
    return palette;
}

// What a part of a window shows: the colour most often met there is the
// background; the pixel that stands out from it most, the core of a
// letter's stroke, is the text.
struct Reading {
    QColor background;
    QColor ink;
    double ratio;
};

Reading Read(const QImage& image) {
    const orvane_test::ColourCounts counts = orvane_test::CountColours(image, image.rect());
    const QColor background = orvane_test::MostCommon(counts);
    Reading reading{background, background, 1.0};
    for (auto it = counts.keyValueBegin(); it != counts.keyValueEnd(); ++it) {
        const double ratio = ContrastRatio(QColor::fromRgb(it->first), reading.background);
        if (ratio > reading.ratio) reading = {reading.background, QColor::fromRgb(it->first), ratio};
    }
    return reading;
}

// Where a control shows its text: a box's text area, a button inside its
// frame and focus mark, a label whole.
QImage TextArea(QWidget* control) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) return AsShown(box->viewport());
    if (qobject_cast<QLabel*>(control)) return AsShown(control);
    return AsShown(control, control->rect().adjusted(4, 4, -4, -4));
}

QString Name(QWidget* control) { return control->window()->objectName() + "." + control->objectName(); }

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private:
    mathForm1* window = nullptr;
    mathForm2* dialog = nullptr;
    orvane_ui::ReportBox* report = nullptr;

    // Every label, box and button with text to show.
    QList<QWidget*> Controls() const {
        QList<QWidget*> controls;
        for (QWidget* form : {static_cast<QWidget*>(window), static_cast<QWidget*>(dialog)}) {
            for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (qobject_cast<QLabel*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
                    qobject_cast<QLineEdit*>(child) || qobject_cast<QPushButton*>(child)) {
                    controls << child;
                }
            }
        }
        controls << report->findChild<QPlainTextEdit*>() << report->OkButton();
        return controls;
    }

    // The buttons of both windows, which paint themselves.
    QList<QPushButton*> OwnButtons() const {
        return window->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly) +
               dialog->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    }

    struct Lowest {
        double ratio = 21;
        QString where;
    };

    // Records a reading, and a fault where the text is hard to read.
    static void Check(const QString& what, const QImage& image, Lowest& lowest, QStringList& faults) {
        const Reading reading = Read(image);
        if (reading.ratio < lowest.ratio) lowest = {reading.ratio, what};
        if (reading.ratio < orvane_ui::readableContrast) {
            faults << QStringLiteral("%1: %2 on %3, %4:1")
                          .arg(what, reading.ink.name(), reading.background.name())
                          .arg(reading.ratio, 0, 'f', 2);
        }
    }

    // A window counts as active while a window it owns has the focus: this
    // waits for the window itself.
    static bool Activate(QWidget* form) {
        form->activateWindow();
        return QTest::qWaitFor([form] { return QApplication::activeWindow() == form; });
    }

    // The palette in force in every window, and a report box opened in it.
    void Use(const QPalette& palette) {
        QApplication::setPalette(palette);
        delete report;
        report = new orvane_ui::ReportBox(window, QStringLiteral("Tokens"), QStringLiteral("1  int  function\n2  ("));
        report->setModal(false);  // so that the other windows can take the focus
        report->show();
        QVERIFY(QTest::qWaitForWindowExposed(report));
        QTRY_COMPARE(window->palette().color(QPalette::Window), palette.color(QPalette::Window));
        QTRY_COMPARE(dialog->palette().color(QPalette::Window), palette.color(QPalette::Window));
    }

private slots:
    void initTestCase() {
        window = new mathForm1;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->ShowExample();
        window->SetText2Text("int ( 57 ^ 2.09 ) mod 3 - sin ( 0.1736 + pi / 3 )");
        window->SetLabel3Caption("\r        1.40373689577853");
        window->SetDialogPrompt("enter a value for <x>");
        dialog = window->ValueDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->SetErrorCaption(QStringLiteral("Please enter a numeric value"));
    }

    void cleanupTestCase() { delete window; }

    void guidelineRatios() {
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(ContrastRatio(QColor(0x80, 0x40, 0x20), QColor(0x80, 0x40, 0x20)), 1.0);
        QCOMPARE(qRound(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) * 100), 448);
        QCOMPARE(qRound(ContrastRatio(QColor(255, 0, 0), Qt::white) * 100), 400);
        QCOMPARE(qRound(ContrastRatio(QColor(0, 0, 255), Qt::black) * 100), 244);
        // Channels this dark are on the straight part of the sRGB curve.
        QCOMPARE(qRound(ContrastRatio(QColor(10, 10, 10), Qt::black) * 100), 106);
    }

    // A colour that reads well stays; one that does not is taken towards
    // black or white, whichever stands further from the background, keeps
    // its hue, and is taken only as far as needed: a fiftieth of the way
    // beyond the least shading that reaches the ratio at most. A colour that
    // just reaches the ratio asked for, the result itself included, stays.
    void readableOn_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("red on black") << QColor(255, 0, 0) << QColor(Qt::black) << 4.5;
        QTest::newRow("red on light grey") << QColor(255, 0, 0) << QColor(0xef, 0xef, 0xef) << 4.5;
        QTest::newRow("red on dark grey") << QColor(255, 0, 0) << QColor(0x22, 0x20, 0x20) << 4.5;
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.5;
        QTest::newRow("grey just short on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.5;
        QTest::newRow("grey on a grey button") << QColor(0x80, 0x80, 0x80) << QColor(0xe0, 0xe0, 0xe0) << 5.0;
        QTest::newRow("blue on black") << QColor(0, 0, 255) << QColor(Qt::black) << 4.5;
        QTest::newRow("green on yellow") << QColor(0, 160, 0) << QColor(255, 255, 192) << 4.5;
    }

    void readableOn() {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        const QColor result = orvane_ui::ReadableOn(text, background, ratio);
        QCOMPARE(orvane_ui::ReadableOn(text, background, ContrastRatio(text, background)), text);
        QCOMPARE(orvane_ui::ReadableOn(text, background, ContrastRatio(result, background)), result);
        if (ContrastRatio(text, background) >= ratio) {
            QCOMPARE(result, text);
            return;
        }
        QVERIFY2(ContrastRatio(result, background) >= ratio, qPrintable(result.name()));
        if (text.hsvHue() >= 0) QCOMPARE(result.hsvHue(), text.hsvHue());
        const QColor end = ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
                               ? QColor(Qt::black)
                               : QColor(Qt::white);
        const auto towards = [&](double share) {
            const auto mix = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
            return QColor::fromRgbF(mix(text.redF(), end.redF()), mix(text.greenF(), end.greenF()),
                                    mix(text.blueF(), end.blueF()));
        };
        // How far the result lies on the way, read on the channel that
        // travels furthest.
        double share = 0;
        double travel = 0;
        for (const auto channel : {&QColor::redF, &QColor::greenF, &QColor::blueF}) {
            const double way = (end.*channel)() - (text.*channel)();
            if (std::abs(way) > std::abs(travel)) {
                travel = way;
                share = ((result.*channel)() - (text.*channel)()) / way;
            }
        }
        double least = 1;
        for (int i = 1; i <= 1000; ++i) {
            if (ContrastRatio(towards(i / 1000.0), background) >= ratio) {
                least = i / 1000.0;
                break;
            }
        }
        QVERIFY2(share > 0 && share <= least + 1.0 / 50,
                 qPrintable(QStringLiteral("%1 is %2 of the way to %3, %4 reaches %5:1")
                                .arg(result.name())
                                .arg(share)
                                .arg(end.name())
                                .arg(least)
                                .arg(ratio)));
    }

    // A mark between two backgrounds reaches the ratio on both where some
    // shade of it can: a light box on a dark window leaves only middle
    // tones, which lie the other way from the window's own lighter end.
    void readableOnBoth_data() {
        QTest::addColumn<QColor>("mark");
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("light blue, light window, white box")
            << QColor(61, 174, 233) << QColor(239, 240, 241) << QColor(Qt::white) << 3.25;
        QTest::newRow("blue, dark window, light grey box")
            << QColor(53, 132, 228) << QColor(53, 53, 53) << QColor(224, 224, 224) << 3.0;
        QTest::newRow("dark blue, dark window, dark box")
            << QColor(0, 0, 128) << QColor(32, 35, 38) << QColor(20, 22, 24) << 3.25;
        QTest::newRow("reaching already") << QColor(0, 0, 128) << QColor(239, 240, 241) << QColor(Qt::white) << 3.25;
    }

    void readableOnBoth() {
        QFETCH(QColor, mark);
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        const QColor result = orvane_ui::ReadableOnBoth(mark, first, second, ratio);
        QVERIFY2(ContrastRatio(result, first) >= ratio && ContrastRatio(result, second) >= ratio,
                 qPrintable(result.name()));
        if (ContrastRatio(mark, first) >= ratio && ContrastRatio(mark, second) >= ratio) QCOMPARE(result, mark);
    }

    void palettes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
        QTest::newRow("high contrast") << HighContrastPalette();
    }

    void palettes() {
        QFETCH(QPalette, palette);
        Use(palette);
        Lowest lowest;
        QStringList faults;
        for (QWidget* control : Controls()) Check(Name(control), TextArea(control), lowest, faults);

        // Selected text in the standardised-form box.
        QVERIFY(Activate(window));
        window->Text2->setFocus(Qt::OtherFocusReason);
        window->Text2->Select(0, window->Text2->Length());
        QTextCursor cursor = window->Text2->textCursor();
        cursor.setPosition(0);
        const QRect first = window->Text2->cursorRect(cursor);
        cursor.setPosition(window->Text2->Length());
        const QRect last = window->Text2->cursorRect(cursor);
        const QRect selected(first.right() + 1, first.top(), last.left() - first.right() - 1, first.height());
        Check(QStringLiteral("mathForm1.Text2 selected"), AsShown(window->Text2->viewport(), selected), lowest, faults);
        window->Text2->Select(0, 0);

        // The controls with a background of their own, disabled.
        QList<QWidget*> disabled{window->Text2, window->Label3};
        for (QPushButton* button : OwnButtons()) disabled << button;
        for (QWidget* control : disabled) {
            control->setEnabled(false);
            Check(Name(control) + " disabled", TextArea(control), lowest, faults);
            control->setEnabled(true);
        }
        qInfo("lowest contrast %.2f:1, %s", lowest.ratio, qPrintable(lowest.where));
        for (const QString& fault : faults) qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 hard to read").arg(faults.size())));
    }

    // Every text box stands out from the window at 3:1 along its edge, and
    // with the focus shows a ring of two lines that stands out as much from
    // the window and from the box: also a box whose background is fixed
    // light on a dark window. Read across the middle of each edge, at the
    // offscreen scale of one.
    void boxFrames_data() { palettes_data(); }

    void boxFrames() {
        QFETCH(QPalette, palette);
        Use(palette);
        QStringList faults;
        for (QWidget* box : QList<QWidget*>{window->Text1, window->Text2, dialog->Text1}) {
            QVERIFY(Activate(box->window()));
            for (const bool focused : {false, true}) {
                if (focused) {
                    box->setFocus(Qt::TabFocusReason);
                } else {
                    box->clearFocus();
                }
                const QImage image = AsShown(box, box->rect().adjusted(-2, -2, 2, 2));
                const QColor base = box->palette().color(QPalette::Base);
                const int middle = image.height() / 2;
                const QColor outside = image.pixelColor(0, middle);
                const QColor edge = image.pixelColor(2, middle);
                const QColor next = image.pixelColor(3, middle);
                const bool shown = ContrastRatio(edge, outside) >= 3 &&
                                   (focused ? next == edge && ContrastRatio(next, base) >= 3 : next != edge);
                if (!shown) {
                    faults << QStringLiteral("%1%2: edge %3, then %4, on %5 around %6")
                                  .arg(Name(box), focused ? QStringLiteral(" with the focus") : QString(), edge.name(),
                                       next.name(), outside.name(), base.name());
                }
            }
        }
        for (const QString& fault : faults) qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 boxes hard to make out").arg(faults.size())));
    }

    // The pixels that change when a button takes the focus from the keyboard
    // stand out from its background, along half its outline at least. The
    // report box's button is the platform style's, which may mark the focus
    // as it marks the default button, without a change to measure.
    void focusMarks_data() { palettes_data(); }

    void focusMarks() {
        QFETCH(QPalette, palette);
        Use(palette);
        double lowest = 21;
        QStringList faults;
        for (QPushButton* button : OwnButtons()) {
            QWidget* form = button->window();
            QVERIFY(Activate(form));
            QWidget* elsewhere = form->findChild<QPlainTextEdit*>();
            if (elsewhere == nullptr) elsewhere = form->findChild<QLineEdit*>();
            elsewhere->setFocus(Qt::TabFocusReason);
            QVERIFY(!button->hasFocus());
            const QImage before = AsShown(button);
            for (int tab = 0; tab < 12 && !button->hasFocus(); ++tab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QVERIFY(button->hasFocus());
            const QImage after = AsShown(button);
            const QColor background = Read(TextArea(button)).background;
            int marked = 0;
            double best = 1;
            for (const QPoint& changed : orvane_test::Changed(before, after)) {
                const double ratio = ContrastRatio(after.pixelColor(changed), background);
                best = std::max(best, ratio);
                if (ratio >= 3) ++marked;
            }
            lowest = std::min(lowest, best);
            if (marked < after.width() + after.height()) {
                faults << QStringLiteral("%1: %2 pixels of the mark reach 3:1 on %3, at best %4:1")
                              .arg(Name(button))
                              .arg(marked)
                              .arg(background.name())
                              .arg(best, 0, 'f', 2);
            }
        }
        qInfo("lowest focus mark contrast %.2f:1", lowest);
        for (const QString& fault : faults) qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 focus marks hard to see").arg(faults.size())));
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
