// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// At the scale factor the test runs with, every button and text box of both
// windows shows its frame line along all four edges, and the result label
// its background: read from the windows as painted, in device pixels.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "ui/main_window.h"
#include "ui/text_box.h"
#include "ui/value_dialog.h"

using orvane_ui::mathForm1;
using orvane_ui::mathForm2;

namespace {

// Colours a reader tells apart at a glance: some channel differs by a tenth.
bool Distinct(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) >=
           24;
}

enum class Edge { Top, Bottom, Left, Right };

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

class PaintedWindow {
public:
    explicit PaintedWindow(QWidget* window) : image_(window->grab().toImage()), dpr_(image_.devicePixelRatio()) {}

    double Dpr() const { return dpr_; }

    // The exact rectangle of a control in device pixels.
    QRectF DeviceRect(QWidget* control) const {
        const QRect r = control->geometry();
        return {r.x() * dpr_, r.y() * dpr_, r.width() * dpr_, r.height() * dpr_};
    }

    // Across the edge at the given place along it (a device pixel column for
    // the top and bottom edges, a row for the left and right ones).
    Crossing Cross(const QRectF& exact, Edge edge, int along) const {
        const bool horizontal = edge == Edge::Top || edge == Edge::Bottom;
        const bool leading = edge == Edge::Top || edge == Edge::Left;
        const double boundary =
            horizontal ? (leading ? exact.top() : exact.bottom()) : (leading ? exact.left() : exact.right());
        // The toolkit gives a control the device pixels between its edges,
        // each edge rounded to the nearest pixel boundary.
        const int outermost = leading ? qRound(boundary) : qRound(boundary) - 1;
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

}  // namespace

class FrameTest : public QObject {
    Q_OBJECT

private:
    // What is wrong with one edge of a control, corners aside: how many
    // places along it, and the first of them; empty when nothing is.
    static QString EdgeFault(const PaintedWindow& painted, const QRectF& exact, Edge edge, bool framed) {
        const int corner = static_cast<int>(std::ceil(4 * painted.Dpr()));
        const bool horizontal = edge == Edge::Top || edge == Edge::Bottom;
        const int from = static_cast<int>(std::ceil(horizontal ? exact.left() : exact.top())) + corner;
        const int to = static_cast<int>(std::floor(horizontal ? exact.right() : exact.bottom())) - corner;
        QList<Crossing> crossings;
        QHash<QRgb, int> interiors;
        for (int along = from; along < to; ++along) {
            crossings << painted.Cross(exact, edge, along);
            ++interiors[crossings.back().interior.rgb()];
        }
        // The fill along the edge is the colour most often met inside it; a
        // scroll bar's arrow or a letter here and there is not.
        const auto most = std::max_element(interiors.keyValueBegin(), interiors.keyValueEnd(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        const QColor fill = QColor::fromRgb(most->first);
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
                const QString fault = EdgeFault(painted, painted.DeviceRect(control), edge, framed);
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
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
