// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three faces of the windows, by kind; where the designed face is not
// installed a face of the same kind stands in.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace orvane_ui {

enum class Face : std::uint8_t {
    Sans,      // "Arial": labels and buttons
    Mono,      // "Lucida Console": the text boxes and the reports
    WideSans,  // "Lucida Sans Unicode": the result label and the value box
};

enum class FontStyle : std::uint8_t { Regular, Bold, Italic };

// The designed family first, then the stand-ins, in order of preference.
QStringList FaceCandidates(Face face);

// The installed family used for the face; "" when none of its candidates is
// installed and only the toolkit's style hint is left.
QString FaceFamily(Face face);

QFont FaceFont(Face face, double points, FontStyle style = FontStyle::Regular);

}  // namespace orvane_ui
