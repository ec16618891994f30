// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// At the scale factor the test runs with, every button and text box of both
// windows shows its frame line along all four edges, and the result label
// its background; each button its frame ring, focus mark, pressed and hover
// fill and caption; each label its caption in place: read from the windows
// as painted, in device pixels.
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "tests/support/pixels.h"
#include "ui/platform/contrast.h"
#include "ui/platform/device_pixels.h"
#include "ui/widgets/text_box.h"
#include "ui/windows/main_window.h"
#include "ui/windows/value_dialog.h"

using orvane_ui::mathForm1;
using orvane_ui::mathForm2;

namespace {

// Colours a reader tells apart at a glance: some channel differs by a tenth.
bool Distinct(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) >=
           24;
}

enum class Edge : std::uint8_t { Top, Bottom, Left, Right };

const char* EdgeName(Edge edge) {
    switch (edge) {
        case Edge::Top: return "top";
        case Edge::Bottom: return "bottom";
        case Edge::Left: return "left";
        case Edge::Right: return "right";
    }
    return "";
}

// The pixels across one edge of a control, from outside the control inwards.
struct Crossing {
    QColor outside;   // the window around the control
    QColor first;     // the first pixel that differs from the window
    int depth;        // where that pixel lies: 0 on the control's outermost pixel, counted inwards;
                      // -3 where nothing near the edge differs from the window
    QColor interior;  // the control's own fill, some logical pixels inside
};

// Where a control's edges fall at each scale factor the test runs with, the
// toolkit rounding each to the nearest device pixel: the device pixel that
// each logical pixel starts on, over the logical pixels after which the
// pattern comes round again; and a thin line's width.
struct DeviceGrid {
    double scale;
    int line;                   // device pixels
    int period;                 // logical pixels
    int periodPixels;           // device pixels
    std::array<int, 4> starts;  // for each logical pixel of a period
};

constexpr std::array<DeviceGrid, 6> deviceGrids{{
    {1, 1, 1, 1, {0}},
    {1.25, 1, 4, 5, {0, 1, 3, 4}},
    {1.5, 1, 2, 3, {0, 2}},
    {1.75, 1, 4, 7, {0, 2, 4, 5}},
    {2, 2, 1, 2, {0}},
    {3, 3, 1, 3, {0}},
}};

// The grid of the scale factor the test runs with, set before the first test.
const DeviceGrid* grid = nullptr;

// The device pixel a logical pixel of a window starts on.
int DevicePixel(int logical) {
    return (logical / grid->period * grid->periodPixels) + grid->starts.at(logical % grid->period);
}

// The device pixels of a control in its window.
QRect DevicePixels(const QRect& logical) {
    return {
        QPoint(DevicePixel(logical.left()), DevicePixel(logical.top())),
        QPoint(DevicePixel(logical.left() + logical.width()) - 1, DevicePixel(logical.top() + logical.height()) - 1)};
}

// A button as painted: the colours met within one line of its edge, those in
// the ring just inside, its fill further in, and where its caption's ink lies.
struct Rings {
    QSet<QRgb> frame;
    QSet<QRgb> inner;
    QColor fill;
    QRect ink;
};

Rings ReadRings(const QImage& image, const QRect& area, int line) {
    Rings rings;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int depth = std::min({x - area.left(), area.right() - x, y - area.top(), area.bottom() - y});
            if (depth < line) {
                rings.frame << image.pixel(x, y);
            } else if (depth < 2 * line) {
                rings.inner << image.pixel(x, y);
            }
        }
    }
    const QRect inside = area.adjusted(2 * line, 2 * line, -2 * line, -2 * line);
    rings.fill = orvane_test::MostCommon(orvane_test::CountColours(image, inside));
    const auto isInk = [&rings](const QColor& colour) { return Distinct(colour, rings.fill); };
    rings.ink = orvane_test::InkIn(image, inside, isInk).bounds;
    return rings;
}

QString Colours(const QSet<QRgb>& colours) {
    QStringList names;
    for (QRgb rgb : colours) names << QColor::fromRgb(rgb).name();
    names.sort();
    return names.join(QLatin1Char(' '));
}

// Where a text's ink lies against where its font sets it, in device pixels,
// with a little room for the rounding of glyphs at each scale; empty when
// it lies there.
QString InkFault(const QRectF& ink, const QRectF& exact, double dpr) {
    const double slack = 2 * dpr;
    if (std::abs(ink.left() - exact.left()) <= slack && std::abs(ink.right() - exact.right()) <= slack &&
        std::abs(ink.top() - exact.top()) <= slack && std::abs(ink.bottom() - exact.bottom()) <= slack) {
        return {};
    }
    return QStringLiteral("ink at %1,%2 %3x%4, its font sets it at %5,%6 %7x%8")
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height())
        .arg(exact.x(), 0, 'f', 1)
        .arg(exact.y(), 0, 'f', 1)
        .arg(exact.width(), 0, 'f', 1)
        .arg(exact.height(), 0, 'f', 1);
}

class PaintedWindow {
public:
    explicit PaintedWindow(QWidget* window) : image_(orvane_test::Grabbed(window)), dpr_(image_.devicePixelRatio()) {}

    double Dpr() const { return dpr_; }
    const QImage& Image() const { return image_; }

    // Across the edge at the given place along it (a device pixel column for
    // the top and bottom edges, a row for the left and right ones).
    Crossing Cross(const QRect& area, Edge edge, int along) const {
        const bool horizontal = edge == Edge::Top || edge == Edge::Bottom;
        const bool leading = edge == Edge::Top || edge == Edge::Left;
        const int outermost =
            horizontal ? (leading ? area.top() : area.bottom()) : (leading ? area.left() : area.right());
        const int inwards = leading ? 1 : -1;
        const auto at = [&](int depth) {
            const int across = outermost + inwards * depth;
            return horizontal ? image_.pixelColor(along, across) : image_.pixelColor(across, along);
        };
        const int reach = static_cast<int>(std::ceil(4 * dpr_));
        Crossing crossing{at(-3), at(-3), -3, at(reach)};
        for (int depth = -2; depth < reach; ++depth) {
            if (Distinct(at(depth), crossing.outside)) {
                crossing.first = at(depth);
                crossing.depth = depth;
                break;
            }
        }
        return crossing;
    }

private:
    QImage image_;
    double dpr_;
};

// One row for each platform style, in the column "style".
void AddStyleRows() {
    QTest::addColumn<QString>("style");
    for (const QString& style : QStyleFactory::keys()) QTest::newRow(qPrintable(style)) << style;
}

// Sets the named style until the returned guard goes, then the one before.
// The style in force is deleted when another is set: its name is kept.
[[nodiscard]] auto StyleForScope(const QString& style) {
    const QString before = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(style));
    return qScopeGuard([before] { QApplication::setStyle(QStyleFactory::create(before)); });
}

}  // namespace

class FrameTest : public QObject {
    Q_OBJECT

private:
    // What is wrong with one edge of a control, corners aside: how many
    // places along it, and the first of them; empty when nothing is.
    static QString EdgeFault(const PaintedWindow& painted, const QRect& area, Edge edge, bool framed) {
        const int corner = static_cast<int>(std::ceil(4 * painted.Dpr()));
        const bool horizontal = edge == Edge::Top || edge == Edge::Bottom;
        const int from = (horizontal ? area.left() : area.top()) + corner;
        const int to = (horizontal ? area.right() : area.bottom()) + 1 - corner;
        QList<Crossing> crossings;
        orvane_test::ColourCounts interiors;
        for (int along = from; along < to; ++along) {
            crossings << painted.Cross(area, edge, along);
            ++interiors[crossings.back().interior.rgb()];
        }
        // The fill along the edge is the colour most often met inside it; a
        // scroll bar's arrow or a letter here and there is not.
        const QColor fill = orvane_test::MostCommon(interiors);
        int wrong = 0;
        QString first;
        for (int i = 0; i < crossings.size(); ++i) {
            const Crossing& c = crossings[i];
            // A frame line is the control's outermost pixels and stands out
            // from the window and from the fill inside it; a background
            // reaches the edge.
            const bool shown = framed ? Distinct(c.first, fill) : !Distinct(c.first, fill);
            if (c.depth == 0 && shown && Distinct(c.first, c.outside)) continue;
            if (wrong++ == 0) {
                first = QStringLiteral("at %1: window %2, first %3 at depth %4, fill %5")
                            .arg(from + i)
                            .arg(c.outside.name(), c.first.name())
                            .arg(c.depth)
                            .arg(fill.name());
            }
        }
        if (wrong == 0) return {};
        return QStringLiteral("%1 edge: %2 of %3 places (%4)")
            .arg(QLatin1String(EdgeName(edge)))
            .arg(wrong)
            .arg(to - from)
            .arg(first);
    }

    static void ExpectEdges(QWidget* window, bool framed, const QList<QWidget*>& controls) {
        const PaintedWindow painted(window);
        QStringList faults;
        for (QWidget* control : controls) {
            for (Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) {
                const QString fault = EdgeFault(painted, DevicePixels(control->geometry()), edge, framed);
                if (!fault.isEmpty()) faults << window->objectName() + "." + control->objectName() + " " + fault;
            }
        }
        for (const QString& fault : faults) qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 edges not drawn whole").arg(faults.size())));
    }

    static QList<QWidget*> Framed(QWidget* window) {
        QList<QWidget*> controls;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QPushButton*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
                qobject_cast<QLineEdit*>(child)) {
                controls << child;
            }
        }
        return controls;
    }

    static QList<QWidget*> Filled(QWidget* window) {
        QList<QWidget*> labels;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->autoFillBackground()) labels << label;
        }
        return labels;
    }

private slots:
    void initTestCase() {
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        for (const DeviceGrid& row : deviceGrids) {
            if (row.scale == scale) grid = &row;
        }
        QVERIFY2(grid != nullptr, qPrintable(QStringLiteral("no device grid for the scale factor %1").arg(scale)));
    }

    void mainWindow() {
        mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        window.ShowExample();
        window.SetLabel3Caption("\r        15");
        window.Text2->setFocus();  // no button shows the focus mark
        const QList<QWidget*> framed = Framed(&window);
        QCOMPARE(framed.size(), 10);
        ExpectEdges(&window, true, framed);
        QCOMPARE(Filled(&window).size(), 1);
        ExpectEdges(&window, false, Filled(&window));
    }

    void valueDialog() {
        mathForm2 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.Text1->setFocus();
        const QList<QWidget*> framed = Framed(&dialog);
        QCOMPARE(framed.size(), 3);
        ExpectEdges(&dialog, true, framed);
    }

    // Each button of a window at rest, with the keyboard focus and held down
    // by the mouse: its frame is one colour all round, corners included, and
    // one thin line wide; the focus mark is the ring just inside it; a held
    // button is darker; the caption stands centred, at the size its font
    // gives it.
    void buttons_data() {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("main window") << false;
        QTest::newRow("value dialog") << true;
    }

    void buttons() {
        QFETCH(bool, dialog);
        std::unique_ptr<QWidget> window;
        if (dialog) {
            window = std::make_unique<mathForm2>();
        } else {
            window = std::make_unique<mathForm1>();
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!buttons.isEmpty());
        QStringList faults;
        for (QPushButton* button : buttons) {
            const QString name = window->objectName() + "." + button->objectName();
            const auto read = [&] {
                const PaintedWindow painted(window.get());
                return ReadRings(painted.Image(), DevicePixels(button->geometry()), grid->line);
            };
            QVERIFY2(!button->hasFocus(), qPrintable(name));
            const Rings resting = read();
            button->setFocus(Qt::TabFocusReason);
            QVERIFY2(button->hasFocus(), qPrintable(name));
            const Rings focused = read();
            QTest::mousePress(button, Qt::LeftButton);
            QVERIFY2(button->isDown(), qPrintable(name));
            const Rings pressed = read();
            // Let go outside the button, so that it is not clicked.
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-4, -4));
            window->setFocus(Qt::OtherFocusReason);

            if (resting.frame.size() != 1 || !Distinct(QColor::fromRgb(*resting.frame.begin()), resting.fill)) {
                faults << QStringLiteral("%1 at rest: frame %2 on fill %3")
                              .arg(name, Colours(resting.frame), resting.fill.name());
            }
            if (resting.inner != QSet<QRgb>{resting.fill.rgb()}) {
                faults << QStringLiteral("%1 at rest: %2 just inside the frame, fill %3")
                              .arg(name, Colours(resting.inner), resting.fill.name());
            }
            if (focused.frame != resting.frame || focused.inner.size() != 1 ||
                !Distinct(QColor::fromRgb(*focused.inner.begin()), focused.fill) ||
                !Distinct(QColor::fromRgb(*focused.inner.begin()), QColor::fromRgb(*resting.frame.begin()))) {
                faults << QStringLiteral("%1 with the focus: frame %2, mark %3, fill %4")
                              .arg(name, Colours(focused.frame), Colours(focused.inner), focused.fill.name());
            }
            if (!Distinct(pressed.fill, resting.fill) || pressed.fill.lightness() >= resting.fill.lightness()) {
                faults << QStringLiteral("%1 held down: fill %2, at rest %3")
                              .arg(name, pressed.fill.name(), resting.fill.name());
            }
            // Where the toolkit sets a centred line of text in the button.
            const QFontMetricsF metrics(button->font());
            const QString caption = button->text();
            const QRectF logical = button->rect();
            const QPointF baseline((logical.width() - metrics.horizontalAdvance(caption)) / 2,
                                   (logical.height() - metrics.height()) / 2 + metrics.ascent());
            const QRectF tight = metrics.tightBoundingRect(caption).translated(baseline);
            const double dpr = window->devicePixelRatioF();
            const QRectF exact((QPointF(button->pos()) + tight.topLeft()) * dpr, tight.size() * dpr);
            const QString inkFault = InkFault(resting.ink, exact, dpr);
            if (!inkFault.isEmpty()) faults << name + ": caption's " + inkFault;
        }
        for (const QString& fault : faults) qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in the buttons' look").arg(faults.size())));
    }

    // A label's caption stands at its top left, a line after each line
    // break, and shows its text as it is: a variable's name in angle
    // brackets, which looks like markup, too.
    void labels() {
        mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SetLabel3Caption("\r        15");
        window.SetDialogPrompt("enter a value for <b>");
        mathForm2* dialog = window.ValueDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QStringList faults;
        for (QLabel* label : {window.Label3, dialog->Label1}) {
            const PaintedWindow painted(label->window());
            const double dpr = painted.Dpr();
            const QRect ink = ReadRings(painted.Image(), DevicePixels(label->geometry()), 0).ink;
            // Where the font sets the last line's letters.
            const QFontMetricsF metrics(label->font());
            const QStringList lines = label->text().split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}]")));
            const QString shown = lines.last().trimmed();
            const double indent = metrics.horizontalAdvance(lines.last().left(lines.last().indexOf(shown)));
            const QRectF tight = metrics.tightBoundingRect(shown).translated(
                indent, static_cast<double>(lines.size() - 1) * metrics.lineSpacing() + metrics.ascent());
            const QRectF exact((QPointF(label->pos()) + tight.topLeft()) * dpr, tight.size() * dpr);
            const QString inkFault = InkFault(ink, exact, dpr);
            if (!inkFault.isEmpty()) {
                faults << label->window()->objectName() + "." + label->objectName() + ": \"" + shown + "\" " + inkFault;
            }
        }
        for (const QString& fault : faults) qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 captions out of place").arg(faults.size())));
    }

    // On a device of any scale a frame is whole device pixels, one logical
    // pixel wide at most and never less than one device pixel: also where a
    // device pixel is larger than a logical one. Below a scale of one, which
    // pixels the painter then keeps to is Qt's to choose (6.4 the logical
    // ones, 6.8 the device's), so there only the frame is read back.
    void frameOnDevice_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("pixels");  // those of the logical rectangle 5,5 24x16
        QTest::newRow("0.5") << 0.5 << 1 << QRect();
        QTest::newRow("0.75") << 0.75 << 1 << QRect();
        QTest::newRow("1.25") << 1.25 << 1 << QRect(6, 6, 30, 20);
        QTest::newRow("2") << 2.0 << 2 << QRect(10, 10, 48, 32);
        QTest::newRow("2.5") << 2.5 << 2 << QRect(13, 13, 60, 40);
        QTest::newRow("3") << 3.0 << 3 << QRect(15, 15, 72, 48);
    }

    void frameOnDevice() {
        QFETCH(double, scale);
        QFETCH(int, width);
        QFETCH(QRect, pixels);
        QImage image(QSize(120, 90), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QRect area = orvane_ui::EnterDevicePixels(painter, QRect(5, 5, 24, 16));
        orvane_ui::FillFrame(painter, area, orvane_ui::ThinLine(painter), Qt::black);
        painter.end();
        if (!pixels.isNull()) QCOMPARE(area, pixels);
        const Rings rings = ReadRings(image, area, width);
        QCOMPARE(Colours(rings.frame), QColor(Qt::black).name());
        QCOMPARE(Colours(rings.inner), QColor(Qt::white).name());
    }

    // Under each platform style every text box stands out from the window
    // at 3:1 along all its edges, its outermost line of device pixels; the
    // box with the focus shows a ring of two lines there that stands out as
    // much from the window and from the box.
    void boxesUnderEveryStyle_data() { AddStyleRows(); }

    void boxesUnderEveryStyle() {
        QFETCH(QString, style);
        const auto restore = StyleForScope(style);
        mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.SetDialogPrompt("enter a value for <x>");  // the dialog is made at its first question
        mathForm2* dialog = window.ValueDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QStringList faults;
        for (QWidget* box : QList<QWidget*>{window.Text1, window.Text2, dialog->Text1}) {
            const QString name = box->window()->objectName() + "." + box->objectName();
            for (const bool focused : {false, true}) {
                if (focused) {
                    box->window()->activateWindow();
                    box->setFocus(Qt::TabFocusReason);
                    QTRY_VERIFY2(box->hasFocus(), qPrintable(name));
                } else {
                    box->clearFocus();
                }
                const PaintedWindow painted(box->window());
                const QRect area = DevicePixels(box->geometry());
                const int line = grid->line;
                const QColor beside = painted.Image().pixelColor(area.left() - line, area.center().y());
                const QColor base = box->palette().color(QPalette::Base);
                const Rings outer = ReadRings(painted.Image(), area, line);
                const Rings inner = ReadRings(painted.Image(), area.adjusted(line, line, -line, -line), line);
                const QColor edge = QColor::fromRgb(*outer.frame.begin());
                const QColor next = QColor::fromRgb(*inner.frame.begin());
                const bool ringOk = focused ? inner.frame == outer.frame && orvane_ui::ContrastRatio(next, base) >= 3
                                            : !inner.frame.contains(edge.rgb());
                if (outer.frame.size() != 1 || orvane_ui::ContrastRatio(edge, beside) < 3 || !ringOk) {
                    faults << QStringLiteral("%1%2: edge %3, just inside %4, on window %5 around %6")
                                  .arg(name, focused ? QStringLiteral(" with the focus") : QString(),
                                       Colours(outer.frame), Colours(inner.frame), beside.name(), base.name());
                }
            }
        }
        for (const QString& fault : faults) qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 boxes not framed").arg(faults.size())));
    }

    // With the mouse over it a button lightens, as the screen shows, and
    // goes back when the mouse leaves, under each platform style: not every
    // style asks for the events of the mouse coming and going. The offscreen
    // platform places its pointer right only in unscaled pixels.
    void hover_data() { AddStyleRows(); }

    void hover() {
        QFETCH(QString, style);
        const auto restore = StyleForScope(style);
        mathForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (window.devicePixelRatioF() != 1) QSKIP("the offscreen pointer is placed right only at a scale of one");
        for (QPushButton* button : window.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            // Left of the caption, inside the frame and focus mark.
            const QPoint inside(button->x() + 5, button->geometry().center().y());
            const auto shown = [&] { return window.screen()->grabWindow(window.winId()).toImage().pixelColor(inside); };
            const QColor resting = shown();
            QTest::mouseMove(button, QPoint(5, 5));
            QTRY_VERIFY2(shown().lightness() > resting.lightness(), qPrintable(button->objectName()));
            QTest::mouseMove(&window, QPoint(2, 2));
            QTRY_COMPARE(shown(), resting);
        }
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
