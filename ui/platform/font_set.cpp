// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/font_set.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>

#include "ui/platform/faces.h"
#include "ui/platform/platform_theme.h"

namespace orvane_ui {

namespace {

// Fontconfig's objects, each freed by its own function when its owner goes.
template <auto destroy>
struct Freed {
    template <typename T>
    void operator()(T* object) const {
        destroy(object);
    }
};
using PatternOwner = std::unique_ptr<FcPattern, Freed<FcPatternDestroy>>;
using ConfigOwner = std::unique_ptr<FcConfig, Freed<FcConfigDestroy>>;
using StrSetOwner = std::unique_ptr<FcStrSet, Freed<FcStrSetDestroy>>;
using StrListOwner = std::unique_ptr<FcStrList, Freed<FcStrListDone>>;
using CharSetOwner = std::unique_ptr<FcCharSet, Freed<FcCharSetDestroy>>;

// Each accepted family costs a comparison with every installed font at
// start-up, so the platform's preferences are followed only this far.
constexpr int platformFamiliesMax = 4;

QString FromFc(const FcChar8* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

QStringList OwnFamilies() {
    QStringList families;
    for (const Face face : {Face::Sans, Face::Mono, Face::WideSans}) families += FaceCandidates(face);
    families.removeDuplicates();
    return families;
}

// The toolkit's own texts (the buttons of its boxes, its menus) ask for the
// generic sans-serif face, which the configuration turns into a list of
// families in order of preference; the first installed one is shown. The
// list is followed as far as the first of the windows' own families. Rules
// may depend on the user's language, so the pattern carries it, as the
// toolkit's does.
QStringList PlatformFamilies(FcConfig* config, const QStringList& own) {
    const PatternOwner pattern(FcPatternCreate());
    if (pattern == nullptr) return {};
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    const StrSetOwner langs(FcGetDefaultLangs());
    const StrListOwner langList(FcStrListCreate(langs.get()));
    if (const FcChar8* lang = langList != nullptr ? FcStrListNext(langList.get()) : nullptr) {
        FcPatternAddString(pattern.get(), FC_LANG, lang);
    }
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);

    QStringList families;
    FcChar8* value = nullptr;
    for (int i = 0; families.size() < platformFamiliesMax &&
                    FcPatternGetString(pattern.get(), FC_FAMILY, i, &value) == FcResultMatch;
         ++i) {
        const QString family = FromFc(value);
        if (families.contains(family, Qt::CaseInsensitive)) continue;
        families += family;
        if (own.contains(family, Qt::CaseInsensitive)) break;
    }
    return families;
}

struct Selection {
    QStringList own;       // the windows' faces and their stand-ins
    QStringList platform;  // the platform's own face, as far as followed
    QStringList accepted;  // both
};

Selection SelectFamilies(FcConfig* config) {
    Selection selection;
    selection.own = OwnFamilies();
    selection.platform = PlatformFamilies(config, selection.own);
    selection.accepted = selection.own + selection.platform;
    selection.accepted.removeDuplicates();
    return selection;
}

QByteArray FamilyElement(const QString& family) {
    return "<patelt name=\"family\"><string>" + family.toHtmlEscaped().toUtf8() + "</string></patelt>";
}

// Fontconfig accepts a font that an accepting pattern matches, else rejects
// it if a rejecting one does. A pattern without elements matches every font.
// (A rejection by file name would be final, whatever the patterns say.)
QByteArray SelectionRules(const Selection& selection) {
    QByteArray rules = "<fontconfig><selectfont><acceptfont>";
    for (const QString& family : selection.own) rules += "<pattern>" + FamilyElement(family) + "</pattern>";
    // The platform's texts are regular or bold, of normal width: a family
    // such as Noto Sans has 72 fonts, which would each be registered. The
    // values go in as numbers: fontconfig's names for them are not the same
    // in every version ("normal" is a width in some, a weight in others).
    for (const QString& family : selection.platform) {
        if (selection.own.contains(family, Qt::CaseInsensitive)) continue;
        for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
            rules += "<pattern>" + FamilyElement(family) + "<patelt name=\"width\"><int>" +
                     QByteArray::number(FC_WIDTH_NORMAL) + "</int></patelt><patelt name=\"weight\"><int>" +
                     QByteArray::number(weight) + "</int></patelt></pattern>";
        }
    }
    rules += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return rules;
}

// What a user may type or paste beyond ASCII: the checks refuse it, but the
// boxes must show it as glyphs, not as empty squares.
bool CoversTypedCharacters(const QList<FcCharSet*>& charsets) {
    QList<FcChar32> characters = {0x00A0, 0x00B2, 0x00D7, 0x00E9, 0x00F7, 0x2212};
    for (FcChar32 c = 0x0391; c <= 0x03C9; ++c) {
        if (c != 0x03A2) characters += c;  // Greek letters; 03A2 is unassigned
    }
    for (FcChar32 c = 0x0410; c <= 0x044F; ++c) characters += c;  // Cyrillic letters
    return std::all_of(characters.begin(), characters.end(), [&](FcChar32 c) {
        return std::any_of(charsets.begin(), charsets.end(), [&](FcCharSet* set) { return FcCharSetHasChar(set, c); });
    });
}

// Whether the accepted fonts hold a face of each kind the windows use, the
// platform's own face and glyphs for typed characters: where one is
// missing, the toolkit would look for it among fonts that are not there.
bool HoldsEveryFaceAndGlyph(FcConfig* config, const QStringList& platform) {
    QSet<QString> installed;
    QList<FcCharSet*> charsets;
    if (const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem)) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* family = nullptr;
            for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k) {
                installed.insert(FromFc(family).toCaseFolded());
            }
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch) charsets += charset;
        }
    }
    const auto anyInstalled = [&](const QStringList& families) {
        return std::any_of(families.begin(), families.end(),
                           [&](const QString& family) { return installed.contains(family.toCaseFolded()); });
    };
    return anyInstalled(FaceCandidates(Face::Sans)) && anyInstalled(FaceCandidates(Face::Mono)) &&
           anyInstalled(FaceCandidates(Face::WideSans)) && anyInstalled(platform) && CoversTypedCharacters(charsets);
}

// An accepted font's description lives in its folder's cache file, which
// fontconfig keeps mapped while any description of it is in use: the cache
// of a folder of a thousand fonts costs megabytes for the two taken from it.
// Before the configuration is shared, each description in its set is
// swapped for a copy of its own, character set included (a copied pattern
// would still point into the cache for it), and every cache is let go.
void CopyFontsOutOfCaches(FcConfig* config) {
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    if (fonts == nullptr) return;
    for (int i = 0; i < fonts->nfont; ++i) {
        PatternOwner copy(FcPatternDuplicate(fonts->fonts[i]));
        if (copy == nullptr) continue;
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(copy.get(), FC_CHARSET, 0, &charset) == FcResultMatch) {
            const CharSetOwner own(FcCharSetUnion(charset, charset));
            if (own == nullptr) continue;
            FcPatternDel(copy.get(), FC_CHARSET);
            FcPatternAddCharSet(copy.get(), FC_CHARSET, own.get());  // the pattern keeps a reference of its own
        }
        FcPatternDestroy(fonts->fonts[i]);
        fonts->fonts[i] = copy.release();  // the set owns it now
    }
}

// The system's configuration with the user's, as fontconfig loads it by
// default (a minimal one where it cannot be read), limited to the selected
// families; none where the limit would lose a face or glyphs. Touches no
// configuration but its own, so it may run beside the toolkit's start.
ConfigOwner LimitedConfig() {
    ConfigOwner config(FcInitLoadConfig());
    if (config == nullptr) return nullptr;
    const Selection selection = SelectFamilies(config.get());
    // No rescan: fontconfig would bring back its default configuration when
    // fonts are installed while the program runs.
    FcConfigSetRescanInterval(config.get(), 0);
    const QByteArray rules = SelectionRules(selection);
    const bool limited =
        FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(rules.constData()), FcTrue) &&
        FcConfigBuildFonts(config.get()) && HoldsEveryFaceAndGlyph(config.get(), selection.platform);
    if (!limited) return nullptr;
    CopyFontsOutOfCaches(config.get());
    return config;
}

// The current configuration holds a reference of its own.
bool SetCurrent(const ConfigOwner& config) { return config != nullptr && FcConfigSetCurrent(config.get()); }

}  // namespace

bool LimitFontsToWindowFaces() { return SetCurrent(LimitedConfig()); }

struct WindowFontSet::Worker {
    ConfigOwner config;
    std::thread thread;
};

WindowFontSet::WindowFontSet(int argc, char* argv[]) {
    if (ThemeMayResolveFontsWhileStarting(argc, argv)) {
        limited_ = LimitFontsToWindowFaces();
        return;
    }
    worker_ = std::make_unique<Worker>();
    try {
        worker_->thread = std::thread([config = &worker_->config] { *config = LimitedConfig(); });
        onWorker_ = true;
    } catch (const std::system_error&) {
        // No thread to be had: read at once.
        worker_.reset();
        limited_ = LimitFontsToWindowFaces();
    }
}

WindowFontSet::~WindowFontSet() {
    if (worker_ != nullptr && worker_->thread.joinable()) worker_->thread.join();
}

bool WindowFontSet::MakeCurrent() {
    if (worker_ != nullptr) {
        worker_->thread.join();
        limited_ = SetCurrent(worker_->config);
        worker_.reset();
    }
    return limited_;
}

QStringList WindowFontFamilies() { return SelectFamilies(FcConfigGetCurrent()).accepted; }

}  // namespace orvane_ui
