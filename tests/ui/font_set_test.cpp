// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the program registers: only the families of the windows' faces
// and the platform's own, with glyphs for what a user may type or paste; and
// the windows look to the pixel as they do with every installed font.
//
// Run as "font_set_test --capture DIR [--every-font]" it saves pictures of
// the windows in DIR instead, which the look test compares.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include "engine/engine_state.h"
#include "ui/font_config.h"
#include "ui/line_breaks.h"
#include "ui/main_window.h"
#include "ui/report_box.h"
#include "ui/text_box.h"
#include "ui/value_dialog.h"

namespace {

const char* const pictures[] = {"main.png", "report.png", "dialog.png"};

// The windows in a state that shows every face: the sample evaluated, text
// beyond ASCII in the expression box, a report box and the value dialog
// with a message.
int Capture(const QString& folder, bool everyFont) {
    if (!everyFont) orvane_ui::LimitFontsToWindowFaces();
    int argc = 1;
    char name[] = "font_set_test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);  // the caret the same in every picture
    const QDir dir(folder);

    orvane_ui::mathForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    window.ShowExample();
    window.Command1->click();
    window.Text1->appendPlainText(QStringLiteral("é × − ÷ ² \u00a0 αβγ Ω Жж"));
    QApplication::processEvents();
    if (!window.grab().save(dir.filePath("main.png"))) return 1;

    orvane_ui::ReportBox report(&window, QStringLiteral("Tokens"),
                                orvane_ui::DisplayText(orvane_module::engine.tokenListText));
    report.show();
    if (!QTest::qWaitForWindowExposed(&report)) return 1;
    if (!report.grab().save(dir.filePath("report.png"))) return 1;
    report.hide();

    window.SetDialogPrompt("enter a value for <x>");
    window.SetDialogEntry("-123.45");
    window.ShowDialog();
    orvane_ui::mathForm2* dialog = window.ValueDialog();
    if (!QTest::qWaitForWindowExposed(dialog)) return 1;
    window.SetDialogError("Please enter a numeric value");
    QApplication::processEvents();
    return dialog->grab().save(dir.filePath("dialog.png")) ? 0 : 1;
}

// Names the toolkit's font database gives fontconfig's generic families.
const QStringList genericFamilies = {QStringLiteral("Serif"), QStringLiteral("Sans Serif"),
                                     QStringLiteral("Monospace")};

}  // namespace

class FontSetTest : public QObject {
    Q_OBJECT

public:
    explicit FontSetTest(bool limited) : limited_(limited) {}

private:
    bool limited_;

private slots:
    void onlyTheChosenFamilies() {
        QVERIFY(limited_);
        const QStringList chosen = orvane_ui::WindowFontFamilies();
        const QStringList known = QFontDatabase::families();
        for (const QString& family : known) {
            // A font's further family names, such as a condensed width of the
            // family, count as families of their own.
            const bool ofChosen = std::any_of(chosen.begin(), chosen.end(), [&](const QString& name) {
                return family == name || family.startsWith(name + QLatin1Char(' '));
            });
            QVERIFY2(ofChosen || genericFamilies.contains(family), qPrintable(family));
        }
        QVERIFY2(known.size() <= 12, qPrintable(known.join(QStringLiteral(", "))));
    }

    void typedCharactersHaveGlyphs_data() {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("text");
        QTest::newRow("typed é × ÷ ²") << false << QStringLiteral("é × ÷ ²");
        QTest::newRow("typed minus sign, non-breaking space") << false << QStringLiteral("1 − 2\u00a03");
        QTest::newRow("pasted Greek") << true << QStringLiteral("π α Ω");
        QTest::newRow("pasted Cyrillic") << true << QStringLiteral("Жж Яя");
    }

    void typedCharactersHaveGlyphs() {
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        orvane_ui::mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Text1->clear();
        if (pasted) {
            QApplication::clipboard()->setText(text);
            window.Text1->paste();
        } else {
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, window.Text1, Qt::Key_unknown, c, Qt::NoModifier);
        }
        QCOMPARE(window.Text1->RawText(), text);

        // Laid out as the box lays out its text: glyph 0 is the empty square.
        QTextLayout layout(window.Text1->toPlainText(), window.Text1->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 index : run.glyphIndexes()) {
                QVERIFY2(index != 0, qPrintable(QStringLiteral("a box in %1").arg(run.rawFont().familyName())));
                ++glyphs;
            }
        }
        QCOMPARE(glyphs, text.size());
    }

    void sameLookAsWithEveryFont_data() {
        QTest::addColumn<QString>("scale");
        QTest::newRow("scale 1") << QStringLiteral("1");
        QTest::newRow("scale 2") << QStringLiteral("2");
    }

    // Both runs in processes of their own: the font set is chosen before the
    // application starts.
    void sameLookAsWithEveryFont() {
        QFETCH(QString, scale);
        const QTemporaryDir limited;
        const QTemporaryDir every;
        for (const auto* dir : {&limited, &every}) {
            QProcess capture;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
            capture.setProcessEnvironment(environment);
            QStringList arguments = {QStringLiteral("--capture"), dir->path()};
            if (dir == &every) arguments << QStringLiteral("--every-font");
            capture.start(QCoreApplication::applicationFilePath(), arguments);
            QVERIFY(capture.waitForFinished(60000));
            QCOMPARE(capture.exitCode(), 0);
        }
        for (const char* picture : pictures) {
            const QImage withLimit(QDir(limited.path()).filePath(QString::fromLatin1(picture)));
            const QImage withEvery(QDir(every.path()).filePath(QString::fromLatin1(picture)));
            QVERIFY2(!withLimit.isNull(), picture);
            QVERIFY2(withLimit == withEvery, picture);
        }
    }
};

int main(int argc, char* argv[]) {
    if (argc >= 3 && qstrcmp(argv[1], "--capture") == 0) {
        return Capture(QString::fromLocal8Bit(argv[2]), argc > 3 && qstrcmp(argv[3], "--every-font") == 0);
    }
    const bool limited = orvane_ui::LimitFontsToWindowFaces();
    QApplication app(argc, argv);
    FontSetTest test(limited);
    return QTest::qExec(&test, argc, argv);
}

#include "font_set_test.moc"
