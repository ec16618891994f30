// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/faces.h"

#include <QFontDatabase>
#include <QStringList>

namespace orvane_ui {

// The stand-ins are what Debian's font packages install.
QStringList FaceCandidates(Face face) {
    switch (face) {
        case Face::Sans:
            return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        case Face::Mono:
            return {QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"),
                    QStringLiteral("Liberation Mono")};
        case Face::WideSans:
            return {QStringLiteral("Lucida Sans Unicode"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Liberation Sans")};
    }
    return {};
}

namespace {

QFont::StyleHint Hint(Face face) { return face == Face::Mono ? QFont::TypeWriter : QFont::SansSerif; }

}  // namespace

QString FaceFamily(Face face) {
    // Asked once. Listing the families costs little beyond what the first
    // font of any program costs, far less than a family list on the font
    // that would make the matcher search fallbacks for each missing face.
    static const QStringList installed = QFontDatabase::families();
    const QStringList candidates = FaceCandidates(face);
    for (const QString& family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    }
    return {};
}

QFont FaceFont(Face face, double points, FontStyle style) {
    QFont font;
    const QString family = FaceFamily(face);
    if (!family.isEmpty()) font.setFamily(family);
    font.setStyleHint(Hint(face));
    if (face == Face::Mono) font.setFixedPitch(true);
    font.setPointSizeF(points);
    font.setBold(style == FontStyle::Bold);
    font.setItalic(style == FontStyle::Italic);
    return font;
}

}  // namespace orvane_ui
