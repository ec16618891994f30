// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace orvane_ui {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

QColor Towards(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white reaches 4.58 on any background, so up to that ratio the
// search always ends at a colour that reaches it.
QColor ReadableOn(const QColor& text, const QColor& background, double ratio) {
    if (ContrastRatio(text, background) >= ratio) return text;
    const QColor end = ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                                    : QColor(Qt::white);
    for (int step = 1; step < 64; ++step) {
        const QColor tried = Towards(text, end, step / 64.0);
        if (ContrastRatio(tried, background) >= ratio) return tried;
    }
    return end;
}

QColor ReadableOnBoth(const QColor& mark, const QColor& first, const QColor& second, double ratio) {
    const auto reaches = [&](const QColor& colour) {
        return ContrastRatio(colour, first) >= ratio && ContrastRatio(colour, second) >= ratio;
    };
    if (reaches(mark)) return mark;
    const bool darker = ContrastRatio(Qt::black, first) >= ContrastRatio(Qt::white, first);
    const QColor end = darker ? QColor(Qt::black) : QColor(Qt::white);
    const QColor otherEnd = darker ? QColor(Qt::white) : QColor(Qt::black);
    // Between a dark and a light background only a middle tone reaches both:
    // the other way may be the shorter one there.
    for (int step = 1; step < 64; ++step) {
        for (const QColor& towards : {end, otherEnd}) {
            const QColor tried = Towards(mark, towards, step / 64.0);
            if (reaches(tried)) return tried;
        }
    }
    return end;
}

}  // namespace orvane_ui
