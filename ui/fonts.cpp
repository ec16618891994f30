#include "ui/fonts.h"

#include <QStringList>

namespace orvane_ui {

namespace {

// The designed face first, then the stand-ins that Debian's font packages
// install, in order of preference.
QStringList Candidates(Face face) {
    switch (face) {
        case Face::Sans: return {"Arial", "Liberation Sans", "DejaVu Sans"};
        case Face::Mono: return {"Lucida Console", "DejaVu Sans Mono", "Liberation Mono"};
        case Face::WideSans: return {"Lucida Sans Unicode", "DejaVu Sans", "Liberation Sans"};
    }
    return {};
}

QFont::StyleHint Hint(Face face) { return face == Face::Mono ? QFont::TypeWriter : QFont::SansSerif; }

}  // namespace

// The font matcher takes the first of the families that is installed. Asking
// the font database for its list of families instead would load every
// installed font, which costs more than starting the rest of the program.
QFont FaceFont(Face face, double points, FontStyle style) {
    QFont font;
    font.setFamilies(Candidates(face));
    font.setStyleHint(Hint(face));
    if (face == Face::Mono) font.setFixedPitch(true);
    font.setPointSizeF(points);
    font.setBold(style == FontStyle::Bold);
    font.setItalic(style == FontStyle::Italic);
    return font;
}

}  // namespace orvane_ui
