// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two windows as laid out: places and sizes in device-independent
// pixels, faces found, colours shown, accessible names, tab order, and where
// the windows open (the placement's arithmetic on its own is tested in
// tests/ui/platform/placement_test.cpp).
#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/pixels.h"
#include "ui/widgets/text_box.h"
#include "ui/windows/main_window.h"
#include "ui/windows/value_dialog.h"

using orvane_test::PixelAt;
using orvane_ui::mathForm1;
using orvane_ui::mathForm2;

namespace {

// The stand-in for each kind on the fixture machine of debian_fonts.conf,
// which has Debian's fonts-liberation and fonts-dejavu-core only.
QString ExpectedFamily(const QString& kind) {
    // Anything that is neither "sans" nor "mono" falls through to the last line; in the rows of
    // controls_data that is "wide".
    if (kind == QLatin1String("sans")) return QStringLiteral("Liberation Sans");
    if (kind == QLatin1String("mono")) return QStringLiteral("DejaVu Sans Mono");
    return QStringLiteral("DejaVu Sans");
}

}  // namespace

// The slots share one main window and one dialog, made in initTestCase, and Qt Test runs them in
// the order they are declared. A slot therefore has to leave the windows as the next expects them:
// tabOrder still wants the single space in the expression box, the controls row for Label3 wants
// no result, and the tests that show the dialog hide it again.
class LayoutTest : public QObject {
    Q_OBJECT

private:
    mathForm1* window = nullptr;
    // Taken from the main window in initTestCase, not created here, so cleanupTestCase deletes
    // only the main window.
    mathForm2* dialog = nullptr;

    // Both windows have children called Text1, Label1 and so on, so the form decides where the
    // search starts. Any form but "mathForm1" means the dialog. The result is null when no child
    // has the name, which controls() checks.
    QWidget* Control(const QString& form, const QString& name) {
        // The cast gives both branches a common type; the two window classes do not convert to
        // each other.
        QWidget* owner = form == QLatin1String("mathForm1") ? static_cast<QWidget*>(window) : dialog;
        return owner->findChild<QWidget*>(name);
    }

    // Returns steps + 1 names: the start, then the control reached by each Tab. The window of
    // `start` must be active, since otherwise the application may have no focus widget to ask for
    // its name.
    QStringList TabCycle(QWidget* start, int steps) {
        start->setFocus(Qt::TabFocusReason);
        QStringList names{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < steps; ++i) {
            // The key goes to whatever has the focus now, so the walk follows the real order, not
            // a list kept here.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    }

private slots:
    void initTestCase() {
        window = new mathForm1;
        window->show();
        // The focus moves between controls only in an active window, and tabOrder relies on that.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The same text is expected in controls_data as the accessible name of the dialog's Label1
        // and Text1, so the three change together.
        window->SetDialogPrompt("enter a value for <X>");  // the dialog comes with its first question
        dialog = window->ValueDialog();
        QVERIFY(dialog != nullptr);
    }

    void cleanupTestCase() { delete window; }

    void windows() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Orvane"));
        QCOMPARE(window->size(), QSize(592, 381));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("supply variable"));
        QCOMPARE(dialog->size(), QSize(527, 172));
        for (QWidget* w : {static_cast<QWidget*>(window), static_cast<QWidget*>(dialog)}) {
            // Equal limits fix the size: the user cannot drag the border.
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        }
    }

    // The tag of a row is data too: controls() takes the control's object name from the part after
    // the dot, while the form column picks the window.
    void controls_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QRect>("place");  // device-independent pixels
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("accessibleName");
        const QString f1 = QStringLiteral("mathForm1"), f2 = QStringLiteral("mathForm2");
        const QString sans = QStringLiteral("sans"), mono = QStringLiteral("mono"), wide = QStringLiteral("wide");
        QTest::newRow("mathForm1.Label1")
            << f1 << QRect(60, 20, 71, 15) << sans << 9.0 << true << false << "Expression";
        // The box is expected to carry the caption of the label above it as its accessible name.
        QTest::newRow("mathForm1.Text1") << f1 << QRect(60, 47, 333, 73) << mono << 9.75 << false << false
                                         << "Expression";
        QTest::newRow("mathForm1.Label4")
            << f1 << QRect(60, 147, 167, 15) << sans << 9.0 << true << false << "standardised  form";
        // The two spaces in the name count, as the comparison is exact.
        QTest::newRow("mathForm1.Text2") << f1 << QRect(60, 173, 333, 73) << mono << 9.75 << false << false
                                         << "standardised  form";
        QTest::newRow("mathForm1.Label2") << f1 << QRect(60, 280, 47, 15) << sans << 9.0 << true << false << "Result";
        QTest::newRow("mathForm1.Label3")
            << f1 << QRect(60, 307, 253, 47) << wide << 9.75 << false << false << "";  // named by what it shows
        QTest::newRow("mathForm1.Command1")
            << f1 << QRect(480, 47, 87, 40) << sans << 9.75 << true << false << "Evaluate";
        QTest::newRow("mathForm1.Command2") << f1 << QRect(480, 96, 87, 33) << sans << 9.75 << true << false << "Clear";
        QTest::newRow("mathForm1.Command4")
            << f1 << QRect(480, 147, 87, 33) << sans << 9.0 << false << true << "Vocabulary";
        QTest::newRow("mathForm1.Command5")
            << f1 << QRect(480, 187, 87, 33) << sans << 9.0 << false << true << "Tokens";
        QTest::newRow("mathForm1.Command6") << f1 << QRect(480, 227, 87, 33) << sans << 9.0 << false << true << "Trace";
        QTest::newRow("mathForm1.Command7")
            << f1 << QRect(480, 267, 87, 33) << sans << 9.0 << false << true << "Example";
        QTest::newRow("mathForm1.Command3") << f1 << QRect(480, 320, 87, 33) << sans << 9.75 << true << false << "Exit";
        QTest::newRow("mathForm1.Command8") << f1 << QRect(333, 320, 59, 33) << sans << 9.0 << false << true << "Copy";
        QTest::newRow("mathForm2.Label1")
            << f2 << QRect(60, 20, 300, 15) << sans << 9.75 << false << false << "enter a value for <X>";
        QTest::newRow("mathForm2.Text1") << f2 << QRect(60, 47, 200, 27) << wide << 11.25 << false << false
                                         << "enter a value for <X>";
        QTest::newRow("mathForm2.Label2")
            << f2 << QRect(60, 120, 300, 27) << sans << 9.0 << true << false << "error message";
        QTest::newRow("mathForm2.Command1") << f2 << QRect(400, 47, 87, 33) << sans << 9.75 << true << false << "OK";
        QTest::newRow("mathForm2.Command2") << f2 << QRect(400, 113, 87, 33) << sans << 9.75 << true << false << "Exit";
    }

    void controls() {
        QFETCH(QString, form);
        QFETCH(QRect, place);
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, accessibleName);
        // Field 1 onwards, split at the dot: "mathForm1.Text1" gives "Text1".
        const QString name = QString::fromLatin1(QTest::currentDataTag()).section('.', 1);
        QWidget* control = Control(form, name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), place);

        // QFontInfo tells which font was really matched, where font() only repeats the request, so
        // a face that is not installed shows up here.
        const QFontInfo used(control->font());
        QCOMPARE(used.family(), ExpectedFamily(face));
        QCOMPARE(used.fixedPitch(), face == QLatin1String("mono"));
        // The size is read from the request, since the matched font may report a rounded one.
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(used.bold(), bold);
        QCOMPARE(used.italic(), italic);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    }

    void coloursAreShown() {
        const QColor yellow(255, 255, 192), grey(224, 224, 224);
        // A point near the corner keeps clear of the centred caption, whose pixels would have
        // another colour.
        QCOMPARE(PixelAt(window->Command1, {6, 5}), yellow);
        for (QPushButton* button :
             {window->Command2, window->Command3, window->Command4, window->Command5, window->Command6,
              window->Command7, window->Command8, dialog->Command1, dialog->Command2}) {
            QCOMPARE(PixelAt(button, {6, 5}), grey);
        }
        QCOMPARE(PixelAt(window->Text2->viewport(), {4, 4}), grey);
        // Three pixels in from the far corner: for the label's 253 by 47 that is the point 250,
        // 44.
        QCOMPARE(PixelAt(window->Label3, {window->Label3->width() - 3, window->Label3->height() - 3}),
                 QColor(255, 192, 192));
        // The error red, in the shade that reads well on the window.
        const QColor error = dialog->Label2->palette().color(QPalette::WindowText);
        // Hue 0 at full saturation leaves the brightness open: (192, 0, 0) passes as well as (255,
        // 0, 0), but (192, 10, 10) does not.
        QCOMPARE(error.hue(), 0);
        QCOMPARE(error.saturation(), 255);
    }

    void tabOrder() {
        // Ten stops, so the tenth Tab must be back at the start. Exit comes before the
        // standardised-form box, which is a stop although it is read-only.
        QCOMPARE(TabCycle(window->Text1, 10),
                 QStringList({"Text1", "Command1", "Command2", "Command4", "Command5", "Command6", "Command7",
                              "Command3", "Text2", "Command8", "Text1"}));
        QCOMPARE(window->Text1->RawText(), QStringLiteral(" "));  // Tab moved on, it typed nothing
    }

    void dialogTabOrder() {
        window->ShowDialog();
        // Activation arrives later from the window system, and TabCycle needs it.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QCOMPARE(TabCycle(dialog->Text1, 3), QStringList({"Text1", "Command1", "Command2", "Text1"}));
        dialog->hide();
    }

    void dialogCentredOnMainWindow() {
        window->ShowDialog();
        // The frame's measurements count only once the dialog is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QPoint offset = dialog->frameGeometry().center() - window->frameGeometry().center();
        // One pixel is allowed for rounding: without frames, 592 - 527 leaves 65, which does not
        // halve evenly. The sum of both directions is tested, so 1, 0 passes and 1, 1 fails.
        QVERIFY2(offset.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
        dialog->hide();
    }

    void mainWindowInsideScreen() {
        // The available area leaves out panels and docks, and the frame compared with it includes
        // the title bar.
        const QRect available = window->screen()->availableGeometry();
        QVERIFY(available.contains(window->frameGeometry()));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
