// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the program registers: only the families of the windows' faces
// and the platform's own, with glyphs for what a user may type or paste; and
// the windows look to the pixel as they do with every installed font.
//
// Run as "font_set_test --capture DIR [--every-font]" it saves pictures of
// the windows in DIR instead, which the look test compares; run as
// "font_set_test --report [--every-font] [--install-late FONT DIR]" it writes
// what the windows would show, under the fontconfig configuration it is given;
// "font_set_test --report --threaded" writes the same after the program's own
// start, with the configuration read beside the application object's, and
// names the platform theme plugin loaded (tests/desktop/themes_test.sh).
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include "engine/engine_state.h"
#include "ui/platform/faces.h"
#include "ui/platform/font_set.h"
#include "ui/widgets/line_breaks.h"
#include "ui/widgets/text_box.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_box.h"
#include "ui/windows/value_dialog.h"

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

// Everything beyond ASCII a user may type or paste, down to the last letter
// of each alphabet.
const QString typedBeyondAscii = QStringLiteral("é × − ÷ ² \u00a0 αβγ ΑΩω АЖЯ аЖжя");

// Whether the text, laid out in the font, is drawn with glyphs (glyph 0 is
// the empty square), falling back to other fonts as the boxes do.
bool HasGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 index : run.glyphIndexes()) {
            if (index == 0) return false;
            ++glyphs;
        }
    }
    return glyphs == text.size();
}

QStringList KnownFamilies() {
    QStringList families = QFontDatabase::families();
    families.removeIf([](const QString& family) { return genericFamilies.contains(family); });
    families.sort();
    return families;
}

bool WaitForClock(qint64 seconds) {
    return QTest::qWaitFor([&] { return QDateTime::currentSecsSinceEpoch() >= seconds; }, 10000);
}

// What the windows show under the configuration in FONTCONFIG_FILE: whether
// the fonts were limited, the families known, the platform's own face and,
// for each face of the windows, the font used, its pitch and whether typed
// characters get glyphs. A font file given with --install-late is copied into
// a font folder after the set-up and before the first use of a font.
// The platform theme plugin the process has loaded, by file name; "none".
QString ThemePlugin() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) return QStringLiteral("unknown");
    const QRegularExpression plugin(QStringLiteral("/platformthemes/([^/]+)$"));
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = plugin.match(QString::fromUtf8(line));
        if (match.hasMatch()) return match.captured(1);
    }
    return QStringLiteral("none");
}

// The windows' faces, as Report() writes them.
void WriteFaces(QTextStream& out, bool limited) {
    out << "limited " << (limited ? "yes" : "no") << '\n';
    out << "families " << KnownFamilies().join(QLatin1Char(',')) << '\n';
    out << "platform " << QFontInfo(QApplication::font()).family() << '\n';
    using orvane_ui::Face;
    for (const Face face : {Face::Sans, Face::Mono, Face::WideSans}) {
        const QFont font = orvane_ui::FaceFont(face, 9.75);
        const QFontInfo used(font);
        out << "face " << used.family() << (used.fixedPitch() ? " fixed" : " proportional")
            << (HasGlyphs(typedBeyondAscii, font) ? " glyphs" : " boxes") << '\n';
    }
}

// The program's start, then what Report() writes, where the configuration
// was read and the theme loaded.
int ReportThreaded() {
    int argc = 1;
    char name[] = "font_set_test";
    char* argv[] = {name, nullptr};
    orvane_ui::WindowFontSet fonts(argc, argv);
    QApplication app(argc, argv);
    const bool limited = fonts.MakeCurrent();
    QTextStream out(stdout);
    WriteFaces(out, limited);
    out << "read " << (fonts.OnWorker() ? "beside the application" : "before the application") << '\n';
    out << "theme " << ThemePlugin() << '\n';
    out << "qt " << qVersion() << '\n';
    return 0;
}

int Report(bool everyFont, const QString& lateFont, const QString& lateFolder) {
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    const bool limited = !everyFont && orvane_ui::LimitFontsToWindowFaces();
    if (!lateFont.isEmpty()) {
        // Newer than the configuration, and found only after a rescan would
        // be due.
        if (!WaitForClock(start + 1)) return 1;
        if (!QFile::copy(lateFont, QDir(lateFolder).filePath(QFileInfo(lateFont).fileName()))) return 1;
        if (!WaitForClock(start + 3)) return 1;
    }
    int argc = 1;
    char name[] = "font_set_test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QTextStream out(stdout);
    WriteFaces(out, limited);
    out << "theme " << ThemePlugin() << '\n';
    return 0;
}

// A bitmap font of one family covering ASCII and what a user may type or
// paste beyond it, but for the last Cyrillic letter unless asked.
QByteArray BitmapFont(const QByteArray& family, bool fixedPitch, bool lastCyrillic) {
    QList<char32_t> characters = {0xA0, 0xB2, 0xD7, 0xE9, 0xF7, 0x2212};
    for (char32_t c = 0x20; c < 0x7F; ++c) characters += c;
    for (char32_t c = 0x391; c <= 0x3C9; ++c) {
        if (c != 0x3A2) characters += c;
    }
    for (char32_t c = 0x410; c < (lastCyrillic ? 0x450 : 0x44F); ++c) characters += c;
    QByteArray font = "STARTFONT 2.1\nFONT -orvane-" + QByteArray(family).replace(' ', "") +
                      "-medium-r-normal--16-120-96-96-" + (fixedPitch ? "c" : "p") +
                      "-80-iso10646-1\nSIZE 12 96 96\nFONTBOUNDINGBOX 8 16 0 -4\nSTARTPROPERTIES 13\n"
                      "FAMILY_NAME \"" +
                      family +
                      "\"\nWEIGHT_NAME \"Medium\"\nSLANT \"R\"\nPIXEL_SIZE 16\n"
                      "POINT_SIZE 120\nRESOLUTION_X 96\nRESOLUTION_Y 96\nSPACING \"" +
                      (fixedPitch ? "C" : "P") +
                      "\"\nAVERAGE_WIDTH 80\nFONT_ASCENT 12\nFONT_DESCENT 4\nCHARSET_REGISTRY \"ISO10646\"\n"
                      "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS " +
                      QByteArray::number(characters.size()) + '\n';
    for (const char32_t c : characters) {
        font += "STARTCHAR U" + QByteArray::number(c, 16) + "\nENCODING " + QByteArray::number(c) +
                "\nSWIDTH 480 0\nDWIDTH 8 0\nBBX 8 16 0 -4\nBITMAP\n";
        for (int row = 0; row < 16; ++row) font += c == 0x20 || c == 0xA0 ? "00\n" : "7E\n";
        font += "ENDCHAR\n";
    }
    return font + "ENDFONT\n";
}

// The bitmap fonts of a fixture machine: stand-ins for the windows' faces
// that lack the last Cyrillic letter, and a face to install late.
bool WriteBitmapFont(const QString& folder, const QString& kind) {
    const QByteArray font = kind == QLatin1String("sans-no-ya")   ? BitmapFont("Liberation Sans", false, false)
                            : kind == QLatin1String("mono-no-ya") ? BitmapFont("Liberation Mono", true, false)
                                                                  : BitmapFont("Orvane Late Sans", false, true);
    QFile file(QDir(folder).filePath(kind + QStringLiteral(".bdf")));
    return file.open(QIODevice::WriteOnly) && file.write(font) == font.size();
}

// A fontconfig configuration of a machine with only the given fonts, the
// generic rules every configuration has, and rules of its own.
QByteArray Configuration(const QString& fonts, const QString& cache, const QByteArray& rules) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>"
           "<dir>" +
           fonts.toUtf8() + "</dir><cachedir>" + cache.toUtf8() + "</cachedir>" +
           // A copy of DejaVu Sans Mono under a name none of the windows' faces
           // has: a monospaced face of the platform's.
           "<match target=\"scan\"><test name=\"file\" compare=\"contains\"><string>orvane-mono</string></test>"
           "<edit name=\"family\" mode=\"assign_replace\"><string>Orvane Mono</string></edit></match>" +
           // A family that is none of the generic ones is followed by sans-serif.
           "<match target=\"pattern\"><test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>sans-serif"
           "</string></test><test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>serif</string></test>"
           "<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>monospace</string></test>"
           "<edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit></match>" +
           rules + "</fontconfig>\n";
}

QByteArray Prefer(const QByteArray& generic, const QList<QByteArray>& families) {
    QByteArray alias = "<alias><family>" + generic + "</family><prefer>";
    for (const QByteArray& family : families) alias += "<family>" + family + "</family>";
    return alias + "</prefer></alias>";
}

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

    // A folder's cache file stays mapped while a font described in it is
    // in use; on a desktop with a folder of a thousand fonts that is
    // megabytes for the two the windows take from it.
    void noFontCacheStaysMapped() {
        QVERIFY(limited_);
        orvane_ui::mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly | QIODevice::Text));
        const QRegularExpression cacheFile(QStringLiteral("\\.cache-\\d+$"));
        for (const QByteArray& line : maps.readAll().split('\n')) {
            QVERIFY2(!cacheFile.match(QString::fromUtf8(line)).hasMatch(), line.constData());
        }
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

        QVERIFY2(HasGlyphs(window.Text1->toPlainText(), window.Text1->font()), qPrintable(text));
    }

    void sameLookAsWithEveryFont_data() {
        QTest::addColumn<QString>("scale");
        QTest::newRow("scale 1") << QStringLiteral("1");
        QTest::newRow("scale 2") << QStringLiteral("2");
    }

    void machinesLackingFaces_data() {
        QTest::addColumn<QStringList>("files");     // DejaVu's font files installed, orvane-mono.ttf its mono face
        QTest::addColumn<QStringList>("bitmaps");   // further fonts installed
        QTest::addColumn<QByteArray>("rules");      // the machine's own configuration
        QTest::addColumn<QString>("language");      // the user's language
        QTest::addColumn<QString>("late");          // a font installed while the program starts
        QTest::addColumn<bool>("limited");          // only some fonts registered
        QTest::addColumn<QStringList>("families");  // those registered, when limited
        QTest::addColumn<bool>("kinds");            // each face of its kind, as designed
        // The platform's own face, where it is none of the windows', is DejaVu
        // Serif; a monospaced face beside it is Orvane Mono.
        const QStringList windowFiles = {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSansMono.ttf")};
        const QStringList allFiles = windowFiles + QStringList{QStringLiteral("DejaVuSerif.ttf")};
        const QStringList platformFiles = {QStringLiteral("DejaVuSerif.ttf"), QStringLiteral("orvane-mono.ttf")};
        const QStringList none;  // no bitmap fonts
        const QStringList windows = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono")};
        const QStringList withPlatform = windows + QStringList{QStringLiteral("DejaVu Serif")};
        const QByteArray missing = "Orvane Missing Sans";
        QTest::newRow("platform face of its own")
            << allFiles << none << Prefer("sans-serif", {"DejaVu Serif", "DejaVu Sans"}) << QString() << QString()
            << true << withPlatform << true;
        QTest::newRow("platform face for the user's language")
            << allFiles << none
            << "<match><test name=\"lang\"><string>ru</string></test><test name=\"family\"><string>sans-serif"
               "</string></test><edit name=\"family\" mode=\"prepend\"><string>DejaVu Serif</string></edit>"
               "</match>" +
                   Prefer("sans-serif", {"DejaVu Sans"})
            << QStringLiteral("ru") << QString() << true << withPlatform << true;
        QTest::newRow("platform prefers a window face first")
            << allFiles << none << Prefer("sans-serif", {"DejaVu Sans", "DejaVu Serif"}) << QString() << QString()
            << true << windows << true;
        QTest::newRow("platform names a missing family again and again")
            << allFiles << none
            << Prefer("sans-serif", {missing, missing, missing, missing, "DejaVu Serif", "DejaVu Sans"}) << QString()
            << QString() << true << withPlatform << true;
        QTest::newRow("none of the windows' faces")
            << platformFiles << none << Prefer("sans-serif", {"DejaVu Serif"}) + Prefer("monospace", {"Orvane Mono"})
            << QString() << QString() << false << QStringList() << true;
        QTest::newRow("the windows' faces lack the last Cyrillic letter")
            << QStringList{QStringLiteral("DejaVuSerif.ttf")}
            << QStringList{QStringLiteral("sans-no-ya"), QStringLiteral("mono-no-ya")}
            << Prefer("sans-serif", {"Liberation Sans"}) << QString() << QString() << false << QStringList() << true;
        QTest::newRow("a window face known by a further name")
            << windowFiles << none
            << Prefer("sans-serif", {"DejaVu Sans"}) +
                   "<match target=\"scan\"><test name=\"family\"><string>DejaVu Sans Mono</string></test>"
                   "<edit name=\"family\" mode=\"prepend_first\"><string>Orvane Local Mono</string></edit></match>"
            << QString() << QString() << true
            << QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Orvane Local Mono")}
            // The toolkit lists only the first name of a font as its family.
            << false;
        QTest::newRow("a font installed while the program starts")
            << windowFiles << none
            << Prefer("sans-serif", {"DejaVu Sans"}) + "<config><rescan><int>1</int></rescan></config>" << QString()
            << QStringLiteral("late") << true << windows << true;
    }

    // Each run in a process of its own, on a machine of its own: with the
    // limit the windows show what they show with every font, and where the
    // fonts accepted would lack something, every font stays.
    void machinesLackingFaces() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, bitmaps);
        QFETCH(QByteArray, rules);
        QFETCH(QString, language);
        QFETCH(QString, late);
        QFETCH(bool, limited);
        QFETCH(QStringList, families);
        QFETCH(bool, kinds);
        QStringList reports[2];
        for (const bool everyFont : {false, true}) {
            const QTemporaryDir machine;
            const QDir root(machine.path());
            QVERIFY(root.mkdir(QStringLiteral("fonts")) && root.mkdir(QStringLiteral("cache")) &&
                    root.mkdir(QStringLiteral("late")));
            const QString fonts = root.filePath(QStringLiteral("fonts"));
            for (const QString& file : files) {
                const QString source =
                    file == QLatin1String("orvane-mono.ttf") ? QStringLiteral("DejaVuSansMono.ttf") : file;
                QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/") + source,
                                    QDir(fonts).filePath(file)));
            }
            for (const QString& kind : bitmaps) QVERIFY(WriteBitmapFont(fonts, kind));
            if (!late.isEmpty()) QVERIFY(WriteBitmapFont(root.filePath(QStringLiteral("late")), late));
            QFile config(root.filePath(QStringLiteral("fonts.conf")));
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write(Configuration(fonts, root.filePath(QStringLiteral("cache")), rules));
            config.close();

            QProcess run;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
            environment.remove(QStringLiteral("FONTCONFIG_PATH"));
            if (language.isEmpty()) {
                environment.remove(QStringLiteral("FC_LANG"));
            } else {
                environment.insert(QStringLiteral("FC_LANG"), language);
            }
            run.setProcessEnvironment(environment);
            QStringList arguments = {QStringLiteral("--report")};
            if (everyFont) arguments << QStringLiteral("--every-font");
            if (!late.isEmpty()) {
                arguments << QStringLiteral("--install-late")
                          << QDir(root.filePath(QStringLiteral("late"))).filePath(late + QStringLiteral(".bdf"))
                          << fonts;
            }
            run.start(QCoreApplication::applicationFilePath(), arguments);
            QVERIFY(run.waitForFinished(60000));
            QCOMPARE(run.exitCode(), 0);
            reports[everyFont ? 1 : 0] = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'));
        }
        QStringList& withLimit = reports[0];
        QStringList& withEvery = reports[1];
        QVERIFY(withLimit.size() > 2 && withEvery.size() > 2);
        const QString limitedLine = withLimit.takeFirst();
        const QString known = withLimit.takeFirst();
        withEvery.removeFirst();
        const QString knownWithEvery = withEvery.takeFirst();
        QCOMPARE(withLimit, withEvery);
        if (kinds) {
            // The labels and buttons, the text boxes, the result label.
            QVERIFY2(withLimit[1].endsWith(QLatin1String(" proportional glyphs")), qPrintable(withLimit[1]));
            QVERIFY2(withLimit[2].endsWith(QLatin1String(" fixed glyphs")), qPrintable(withLimit[2]));
            QVERIFY2(withLimit[3].endsWith(QLatin1String(" proportional glyphs")), qPrintable(withLimit[3]));
        }
        QCOMPARE(limitedLine, limited ? QStringLiteral("limited yes") : QStringLiteral("limited no"));
        QCOMPARE(known,
                 QStringLiteral("families ") + (limited ? families.join(QLatin1Char(',')) : knownWithEvery.mid(9)));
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
    if (argc >= 3 && qstrcmp(argv[1], "--report") == 0 && qstrcmp(argv[2], "--threaded") == 0) {
        return ReportThreaded();
    }
    if (argc >= 2 && qstrcmp(argv[1], "--report") == 0) {
        const bool everyFont = argc >= 3 && qstrcmp(argv[2], "--every-font") == 0;
        const int late = everyFont ? 3 : 2;
        const bool installLate = argc >= late + 3 && qstrcmp(argv[late], "--install-late") == 0;
        return Report(everyFont, installLate ? QString::fromLocal8Bit(argv[late + 1]) : QString(),
                      installLate ? QString::fromLocal8Bit(argv[late + 2]) : QString());
    }
    const bool limited = orvane_ui::LimitFontsToWindowFaces();
    QApplication app(argc, argv);
    FontSetTest test(limited);
    return QTest::qExec(&test, argc, argv);
}

#include "font_set_test.moc"
