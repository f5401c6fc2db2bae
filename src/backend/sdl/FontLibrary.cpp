/*
 * Asks fontconfig for the files of a fixed list of Noto faces, opens SDL_ttf fonts from them on
 * demand, and picks the face that draws a character. Load fills in the file paths, and until it
 * has run Font returns null. FaceFor walks a language's chain and asks Provides, which opens a
 * font through Font and remembers the answer. Opened fonts share one use counter, by which Trim
 * decides what to close.
 */
#include "backend/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "backend/sdl/Unicode.h"

namespace engine {
namespace {
constexpr const char* kCore = "fonts-noto-core";
constexpr const char* kCjk = "fonts-noto-cjk";

// tolower is undefined for negative values, so bytes above 127 go through unsigned char first.
// Only used to compare family names.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Match {
    std::string file;
    int index = 0;
    bool bold = false;
};

// The file fontconfig picks for a family, or nothing when it would only
// substitute some other family.
std::optional<Match> FindFace(const std::string& family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions to have been applied to the pattern: first the user's
    // configuration, then the defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;

    std::optional<Match> out;
    // A font may list several family names, for example one per language, so all are compared,
    // ignoring case. If none matches, fontconfig has substituted another family.
    bool familyMatches = false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (Lower(reinterpret_cast<const char*>(name)) == Lower(family)) familyMatches = true;
    FcChar8* file = nullptr;
    if (familyMatches && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        Match m;
        m.file = reinterpret_cast<const char*>(file);
        // The face's position inside a collection file, which can hold several faces; it stays 0
        // when fontconfig gives none.
        FcPatternGetInteger(found, FC_INDEX, 0, &m.index);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
        // The match is the nearest one, so a request for bold can come back with a regular face.
        // The weight found tells them apart.
        m.bold = weight >= FC_WEIGHT_BOLD;
        out = m;
    }
    // The name and file strings belong to this pattern. The file was copied into the Match above,
    // so it outlives the pattern.
    FcPatternDestroy(found);
    return out;
}
}  // namespace

FontLibrary::FontLibrary() {
    // Positions in this list are the face numbers used by the chains below and by callers, so a
    // new face belongs at the end. The two symbol faces are optional.
    faces_ = {
        {"Noto Sans", kCore, true, {}, {}, false},
        {"Noto Sans Arabic", kCore, true, {}, {}, false},
        {"Noto Sans Devanagari", kCore, true, {}, {}, false},
        {"Noto Sans CJK SC", kCjk, true, {}, {}, false},
        {"Noto Sans CJK JP", kCjk, true, {}, {}, false},
        {"Noto Sans CJK KR", kCjk, true, {}, {}, false},
        {"Noto Sans Symbols", kCore, false, {}, {}, false},
        {"Noto Sans Symbols2", kCore, false, {}, {}, false},
    };
    // Primary face first; the rest in the order characters fall back.
    auto chain = [](int primary) {
        // chain(3) gives 3, 0, 1, 2, 6, 7. Faces 4 and 5 are reached only as the primary of
        // Japanese and Korean; elsewhere face 3 stands for CJK.
        std::vector<int> c{primary};
        for (int f : {0, 1, 2, 3, 6, 7})
            if (f != primary) c.push_back(f);
        return c;
    };
    defaultChain_ = chain(0);
    chains_ = {{"Chinese", chain(3)},
               {"Japanese", chain(4)},
               {"Korean", chain(5)},
               {"Arabic", chain(1)},
               {"Hindi", chain(2)}};
}

FontLibrary::~FontLibrary() {
    // Fonts must not be closed once SDL_ttf has shut down, so they are skipped in that case.
    if (TTF_WasInit())
        for (auto& [key, open] : fonts_)
            if (open.font) TTF_CloseFont(open.font);
}

bool FontLibrary::Load(std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("Cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    if (!FcInit()) {
        error = "Cannot start fontconfig";
        return false;
    }
    std::string missing;
    std::vector<std::string> packages;
    // The loop goes on after a missing face so that one message can name them all. A missing
    // optional face keeps an empty path, which Font answers with null.
    for (auto& f : faces_) {
        auto regular = FindFace(f.family, false);
        if (!regular) {
            if (!f.required) continue;
            missing += (missing.empty() ? "" : ", ") + f.family;
            if (std::find(packages.begin(), packages.end(), f.package) == packages.end())
                packages.push_back(f.package);
            continue;
        }
        f.file[0] = regular->file;
        f.index[0] = regular->index;
        auto bold = FindFace(f.family, true);
        // Without a real bold face the bold slot repeats the regular file, and Font adds the
        // weight itself.
        f.hasBold = bold && bold->bold;
        f.file[1] = f.hasBold ? bold->file : regular->file;
        f.index[1] = f.hasBold ? bold->index : regular->index;
    }
    if (!missing.empty()) {
        // With both packages missing this ends "Install the Debian packages fonts-noto-core and
        // fonts-noto-cjk (apt-get install fonts-noto-core fonts-noto-cjk)".
        std::string msg = "Fonts not found: " + missing + ". Install the Debian package";
        msg += packages.size() > 1 ? "s " : " ";
        for (std::size_t i = 0; i < packages.size(); ++i) msg += (i ? " and " : "") + packages[i];
        msg += " (apt-get install";
        for (auto& p : packages) msg += " " + p;
        error = msg + ")";
        return false;
    }
    loaded_ = true;
    return true;
}

const std::vector<int>& FontLibrary::Chain(const std::string& language) const {
    auto it = chains_.find(language);
    return it == chains_.end() ? defaultChain_ : it->second;
}

TTF_Font* FontLibrary::Font(int face, int pixelSize, bool bold, bool italic) {
    if (face < 0 || face >= faceCount() || faces_[face].file[0].empty()) return nullptr;
    // Clamped before the key is made, so sizes 1024 and 5000 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const auto key = std::make_tuple(face, pixelSize, bold, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.used = ++uses_;
        return it->second.font;
    }
    const Face& f = faces_[face];
    const int style = bold ? 1 : 0;
    // At 72 dots per inch one point is one pixel, so the pixel size can be passed as the point
    // size.
    TTF_Font* font = TTF_OpenFontIndexDPI(f.file[style].c_str(), pixelSize, f.index[style], 72, 72);
    if (font) {
        const int synth = (bold && !f.hasBold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
        if (synth) TTF_SetFontStyle(font, synth);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so it is not retried on each call. It counts as an
    // entry until Trim removes it.
    fonts_[key] = {font, ++uses_};
    return font;
}

std::size_t FontLibrary::Trim(std::size_t keep) {
    std::size_t closed = 0;
    for (; fonts_.size() > keep; ++closed) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                       [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    return closed;
}

bool FontLibrary::Provides(int face, char32_t c) {
    const auto key = std::make_pair(face, c);
    if (auto it = provides_.find(key); it != provides_.end()) return it->second;
    // Which glyphs a face has does not depend on size, so any size will do. The answer is kept
    // after the font is closed, and a face without a font is remembered as false, so Load must
    // come first.
    TTF_Font* font = Font(face, 16, false);
    const bool has = font && TTF_GlyphIsProvided32(font, c) != 0;
    provides_[key] = has;
    return has;
}

int FontLibrary::FaceFor(char32_t c, const std::string& language, int previousFace) {
    const auto& chain = Chain(language);
    const auto script = unicode::ScriptOf(c);
    const bool neutral = script == unicode::Script::Common || script == unicode::Script::Inherited;
    // Marks, joiners, spaces and punctuation stay in the run they belong to,
    // so a fallback never splits a cluster or a word's spaces from it.
    if (previousFace >= 0 && (unicode::IsControl(c) || (neutral && Provides(previousFace, c)))) return previousFace;
    for (int f : chain)
        if (Provides(f, c)) return f;
    // No face has the character: stay in the current run, or use the primary face at the start of
    // one.
    return previousFace >= 0 ? previousFace : chain.front();
}

}  // namespace engine
