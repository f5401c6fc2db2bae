#include "backend/sdl/TextRasterizer.h"

#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backend/sdl/Unicode.h"

namespace engine {
namespace {
using unicode::Script;

// A cluster may not start with a mark or a dependent vowel sign.
bool ContinuesCluster(char32_t c) {
    return unicode::ScriptOf(c) == Script::Inherited || (c >= 0x0900 && c <= 0x0903) ||
           (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963);
}

// Width of a shaped run.
int Advance(TTF_Font* font, const std::string& utf8, bool rtl, const char* script) {
    int w = 0, h = 0;
    if (!font || utf8.empty()) return 0;
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script);
    TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
    return w;
}

struct Style {
    std::uint32_t color;  // 0xRRGGBBAA
    bool bold, italic;
    bool operator==(const Style&) const = default;
};

std::uint32_t Pack(const Color& c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return ch(c.r) << 24 | ch(c.g) << 16 | ch(c.b) << 8 | ch(c.a);
}

// A shaped piece of a line: one face, style, direction and script.
struct LaidPiece {
    std::string utf8;
    TTF_Font* font = nullptr;
    const char* script = "Zyyy";
    bool rtl = false;
    std::uint32_t color = 0xFFFFFFFF;
    int x = 0, width = 0;
    int start = 0, end = 0;  // character range in Layout::chars
};

// A line with its pieces in visual order, from the left.
struct LaidLine {
    std::vector<LaidPiece> pieces;
    int width = 0;
    int start = 0, end = 0;    // characters, trailing spaces included
    bool rtl = false;          // the paragraph's direction
    bool startsRight = false;  // the paragraph is right to left by its letters
};

// Where a line sits across the width it is aligned in: 0 left, 1 right.
float AlignShare(TextRequest::Align a, const LaidLine& line) {
    if (a == TextRequest::Align::Start) return line.startsRight ? 1.0f : 0.0f;
    return a == TextRequest::Align::Center ? 0.5f : 1.0f;
}

// One paragraph (the text between line feeds) on its way through the passes
// of the layout; each pass fills the fields under its name.
struct Paragraph {
    std::u32string_view text;
    const Style* styles = nullptr;
    int offset = 0;  // of its first character in Layout::chars
    std::string language;

    // Bidi levels.
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType base = FRIBIDI_PAR_LTR;
    bool hasLetter = false;  // the base came from a letter, not from the language
    // Script and face of each character.
    std::vector<Script> scripts;
    std::vector<int> faces;
    // Runs: stretches of one face, style, level and script.
    struct Run {
        int start, end;
    };
    std::vector<Run> runs;

    int size() const { return static_cast<int>(text.size()); }
};

// Direction levels, the base taken from the first strong character (the
// language's own direction when there is none).
void BidiLevels(Paragraph& p) {
    const int n = p.size();
    p.types.resize(n);
    p.levels.assign(n, 0);
    std::vector<FriBidiBracketType> brackets(n);
    const std::vector<FriBidiChar> chars(p.text.begin(), p.text.end());
    fribidi_get_bidi_types(chars.data(), n, p.types.data());
    fribidi_get_bracket_types(chars.data(), n, p.types.data(), brackets.data());
    p.base = p.language == "Arabic" ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    for (int i = 0; i < n; ++i)
        if (FRIBIDI_IS_LETTER(p.types[i])) {
            p.base = FRIBIDI_IS_RTL(p.types[i]) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
            p.hasLetter = true;
            break;
        }
    if (!fribidi_get_par_embedding_levels_ex(p.types.data(), brackets.data(), n, &p.base, p.levels.data()))
        std::fill(p.levels.begin(), p.levels.end(), FriBidiLevel(0));
}

// Script and face per character; neutral characters take the script of the
// letters before them (or, at the start, after them).
void ScriptsAndFaces(Paragraph& p, FontLibrary& fonts) {
    const int n = p.size();
    p.scripts.resize(n);
    p.faces.resize(n);
    Script last = Script::Common;
    for (int i = 0; i < n; ++i) {
        const Script s = unicode::ScriptOf(p.text[i]);
        if (s != Script::Common && s != Script::Inherited) last = s;
        p.scripts[i] = s == Script::Common || s == Script::Inherited ? last : s;
    }
    Script next = Script::Common;
    for (int i = n - 1; i >= 0; --i) {
        const Script s = unicode::ScriptOf(p.text[i]);
        if (s != Script::Common && s != Script::Inherited) next = s;
        if (p.scripts[i] == Script::Common) p.scripts[i] = next;
    }
    int prevFace = -1;
    for (int i = 0; i < n; ++i) p.faces[i] = prevFace = fonts.FaceFor(p.text[i], p.language, prevFace);
}

void SplitRuns(Paragraph& p) {
    p.runs.clear();
    for (int i = 0; i < p.size(); ++i) {
        const bool same = i > 0 && p.faces[i] == p.faces[i - 1] && p.levels[i] == p.levels[i - 1] &&
                          p.scripts[i] == p.scripts[i - 1] && p.styles[i] == p.styles[i - 1];
        if (same) p.runs.back().end = i + 1;
        else p.runs.push_back({i, i + 1});
    }
}

// Shapes and measures stretches of a paragraph at one size.
class Shaper {
public:
    Shaper(const Paragraph& p, FontLibrary& fonts, int size) : p_(p), fonts_(fonts), size_(size) {}

    // Characters [a, b) of one run.
    LaidPiece Piece(int a, int b) const {
        LaidPiece piece;
        piece.utf8 = unicode::Encode(p_.text.substr(a, b - a));
        piece.font = fonts_.Font(p_.faces[a], size_, p_.styles[a].bold, p_.styles[a].italic);
        piece.script = unicode::ScriptTag(p_.scripts[a]);
        piece.rtl = (p_.levels[a] & 1) != 0;
        piece.color = p_.styles[a].color;
        piece.start = p_.offset + a;
        piece.end = p_.offset + b;
        return piece;
    }
    // The drawn width of characters [a, b), run by run.
    int Width(int a, int b) const {
        int w = 0;
        for (const auto& r : p_.runs) {
            const int s = std::max(a, r.start), e = std::min(b, r.end);
            if (s >= e) continue;
            const LaidPiece piece = Piece(s, e);
            w += Advance(piece.font, piece.utf8, piece.rtl, piece.script);
        }
        return w;
    }
    // b moved back over the spaces before it.
    int TrimEnd(int a, int b) const {
        while (b > a && unicode::IsSpace(p_.text[b - 1])) --b;
        return b;
    }

private:
    const Paragraph& p_;
    FontLibrary& fonts_;
    int size_;
};

// Line ranges by greedy filling: each line ends at the last break that still
// fits, a word boundary if the line has one. A word wider than the whole line
// is cut between clusters. `splitWord` is set when any line ends inside a word.
std::vector<std::pair<int, int>> BreakLines(const Paragraph& p, const Shaper& shaper, int wrapWidth,
                                            bool& splitWord) {
    const int n = p.size();
    if (wrapWidth <= 0) return {{0, n}};
    const std::vector<unicode::LineStart> starts = unicode::LineStarts(p.text, p.language);
    // The line measured whole, as it is drawn: words measured one by one add
    // up narrower (rounded advances), and the line spilled.
    auto fits = [&](int a, int b) { return shaper.Width(a, shaper.TrimEnd(a, b)) <= wrapWidth; };
    std::vector<std::pair<int, int>> lines;
    int lineStart = 0;
    while (!fits(lineStart, n)) {
        int lastWord = lineStart, lastAny = lineStart;
        for (int i = lineStart + 1; i < n; ++i) {
            if (starts[i] == unicode::LineStart::No) continue;
            if (!fits(lineStart, i)) break;
            lastAny = i;
            if (starts[i] == unicode::LineStart::Allowed) lastWord = i;
        }
        int end = lastWord > lineStart ? lastWord : lastAny;
        if (end == lineStart) {
            // Nothing fits: cut the first word between clusters, keeping at
            // least one cluster on the line.
            const int trimmed = shaper.TrimEnd(lineStart, n);
            int cut = lineStart + 1;
            for (int k = lineStart + 1; k < trimmed; ++k) {
                if (ContinuesCluster(p.text[k])) continue;
                if (!fits(lineStart, k)) break;
                cut = k;
            }
            while (cut < n && ContinuesCluster(p.text[cut])) ++cut;
            if (cut >= trimmed) break;
            end = cut;
        }
        if (end != lastWord) splitWord = true;
        lines.push_back({lineStart, end});
        lineStart = end;
    }
    lines.push_back({lineStart, n});
    return lines;
}

// Characters [a, b) of the paragraph as one line, its pieces in visual order.
LaidLine VisualLine(const Paragraph& p, const Shaper& shaper, int a, int b) {
    LaidLine line;
    line.start = p.offset + a;
    line.end = p.offset + b;
    line.rtl = p.base == FRIBIDI_PAR_RTL;
    line.startsRight = line.rtl && p.hasLetter;
    b = shaper.TrimEnd(a, b);
    if (a >= b) return line;
    for (const auto& r : p.runs) {
        const int s = std::max(a, r.start), e = std::min(b, r.end);
        if (s < e) line.pieces.push_back(shaper.Piece(s, e));
    }
    // The characters' visual positions; a piece, being of one level, stays
    // together in visual order, so its first character places it.
    std::vector<FriBidiLevel> levels(p.levels);
    std::vector<FriBidiStrIndex> map(p.size());
    for (int i = 0; i < p.size(); ++i) map[i] = i;
    if (fribidi_reorder_line(0, p.types.data(), b - a, a, p.base, levels.data(), nullptr, map.data())) {
        std::vector<int> visual(p.size());
        for (int v = a; v < b; ++v) visual[map[v]] = v;
        std::stable_sort(line.pieces.begin(), line.pieces.end(), [&](const LaidPiece& x, const LaidPiece& y) {
            return visual[x.start - p.offset] < visual[y.start - p.offset];
        });
    }
    for (auto& piece : line.pieces) {
        piece.x = line.width;
        piece.width = Advance(piece.font, piece.utf8, piece.rtl, piece.script);
        line.width += piece.width;
    }
    return line;
}
}  // namespace

struct TextRasterizer::Layout {
    std::u32string chars;
    std::vector<LaidLine> lines;
    int ascent = 0, descent = 0, lineHeight = 0;
    int boxWidth = 0, boxHeight = 0;
    bool splitWord = false;  // a line ends inside a word
    bool truncated = false;  // lines below maxHeight were dropped
};

void TextRasterizer::LayOut(const TextRequest& req, int pixelSize, Layout& out) {
    const int size = std::clamp(pixelSize, 1, 1024);
    TTF_Font* lineFont = fonts_.Font(0, size, false);
    out.ascent = lineFont ? TTF_FontAscent(lineFont) : size;
    out.descent = lineFont ? -TTF_FontDescent(lineFont) : size / 4;
    out.lineHeight = std::max(1, static_cast<int>(std::lround((out.ascent + out.descent) * req.lineSpacing)));

    // Characters with their style; controls other than line feeds are dropped.
    std::u32string& chars = out.chars;
    std::vector<Style> styles;
    for (auto& run : req.runs) {
        const Style style{Pack(run.color), run.bold, run.italic};
        for (char32_t c : unicode::Decode(run.text)) {
            if (c == '\t') c = ' ';
            if (c != '\n' && unicode::IsControl(c)) continue;
            chars.push_back(c);
            styles.push_back(style);
        }
    }

    for (std::size_t p0 = 0; p0 <= chars.size();) {
        std::size_t p1 = chars.find(U'\n', p0);
        if (p1 == std::u32string::npos) p1 = chars.size();
        Paragraph para;
        para.text = std::u32string_view(chars).substr(p0, p1 - p0);
        para.styles = styles.data() + p0;
        para.offset = static_cast<int>(p0);
        para.language = req.language;
        if (para.text.empty()) {
            out.lines.emplace_back();
            out.lines.back().start = out.lines.back().end = para.offset;
        } else {
            BidiLevels(para);
            ScriptsAndFaces(para, fonts_);
            SplitRuns(para);
            const Shaper shaper(para, fonts_, size);
            for (auto [a, b] : BreakLines(para, shaper, req.wrapWidth, out.splitWord))
                out.lines.push_back(VisualLine(para, shaper, a, b));
        }
        if (p1 == chars.size()) break;
        p0 = p1 + 1;
    }

    if (req.maxHeight > 0) {
        std::size_t keep = 1;
        while (keep < out.lines.size() &&
               out.ascent + out.descent + static_cast<int>(keep) * out.lineHeight <= req.maxHeight)
            ++keep;
        if (keep < out.lines.size()) {
            out.lines.resize(keep);
            out.truncated = true;
        }
    }
    for (auto& l : out.lines) out.boxWidth = std::max(out.boxWidth, l.width);
    const int count = static_cast<int>(out.lines.size());
    out.boxHeight = count == 0 ? 0 : out.ascent + out.descent + (count - 1) * out.lineHeight;
}

int TextRasterizer::FitSize(const TextRequest& req) {
    if (!req.bestFit) return req.pixelSize;
    const int low = std::max(1, std::min(req.minSize, req.maxSize)), high = std::max(low, req.maxSize);
    auto fits = [&](int size, bool wholeWords) {
        Layout l;
        TextRequest probe = req;
        probe.maxHeight = 0;
        LayOut(probe, size, l);
        return (!wholeWords || !l.splitWord) && (req.fitWidth <= 0 || l.boxWidth <= req.fitWidth) &&
               (req.fitHeight <= 0 || l.boxHeight <= req.fitHeight);
    };
    // Smaller type before a word split across lines; a split only where no
    // size keeps every word whole.
    for (bool wholeWords : {true, false}) {
        if (!fits(low, wholeWords)) continue;
        int lo = low, hi = high;
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (fits(mid, wholeWords)) lo = mid;
            else hi = mid - 1;
        }
        return lo;
    }
    return low;
}

void TextRasterizer::Measure(const TextRequest& request, int& width, int& height) {
    Layout layout;
    LayOut(request, FitSize(request), layout);
    width = layout.boxWidth;
    height = layout.boxHeight;
}

TextBitmap TextRasterizer::Render(const TextRequest& req) {
    Layout layout;
    const int size = FitSize(req);
    LayOut(req, size, layout);
    TextBitmap out;
    out.pixelSize = size;
    out.boxWidth = layout.boxWidth;
    out.boxHeight = layout.boxHeight;
    out.lineCount = static_cast<int>(layout.lines.size());
    out.truncated = layout.truncated;
    out.splitWord = layout.splitWord;

    struct Placed {
        SDL_Surface* surface;
        int x, y;
        std::uint32_t color;
    };
    std::vector<Placed> placed;
    int top = 0, bottom = layout.boxHeight, right = layout.boxWidth;
    // The first line with something drawn places the box; empty lines have no direction.
    const auto first =
        std::find_if(layout.lines.begin(), layout.lines.end(), [](const LaidLine& l) { return !l.pieces.empty(); });
    if (first != layout.lines.end()) out.boxShare = AlignShare(req.align, *first);
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const auto& line = layout.lines[li];
        const int baseline = static_cast<int>(li) * layout.lineHeight + layout.ascent;
        const int x0 = static_cast<int>(std::lround((layout.boxWidth - line.width) * AlignShare(req.align, line)));
        for (const auto& p : line.pieces) {
            if (!p.font || p.utf8.empty()) continue;
            TTF_SetFontDirection(p.font, p.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(p.font, p.script);
            SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.utf8.c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) continue;
            if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(s);
                if (!c) continue;
                s = c;
            }
            const int y = baseline - TTF_FontAscent(p.font);
            placed.push_back({s, x0 + p.x, y, p.color});
            top = std::min(top, y);
            bottom = std::max(bottom, y + s->h);
            right = std::max(right, x0 + p.x + s->w);
        }
    }

    const int width = std::min(right, 4096);
    const int height = std::min(bottom - top, 4096);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), 0u);
    int inkTop = height, inkBottom = 0;
    for (auto& pl : placed) {
        SDL_LockSurface(pl.surface);
        const std::uint32_t cr = pl.color >> 24, cg = (pl.color >> 16) & 0xFF, cb = (pl.color >> 8) & 0xFF,
                            ca = pl.color & 0xFF;
        for (int sy = 0; sy < pl.surface->h; ++sy) {
            const int dy = pl.y - top + sy;
            if (dy < 0 || dy >= height) continue;
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(pl.surface->pixels) + sy * pl.surface->pitch);
            std::uint32_t* dst = pixels.data() + static_cast<std::size_t>(dy) * width;
            bool any = false;
            for (int sx = 0; sx < pl.surface->w; ++sx) {
                const int dx = pl.x + sx;
                if (dx < 0 || dx >= width) continue;
                const std::uint32_t a = ((row[sx] >> 24) * ca + 127) / 255;
                if (a == 0) continue;
                any = true;
                const std::uint32_t d = dst[dx], inv = 255 - a;
                const std::uint32_t r = (cr * a + 127) / 255 + ((d & 0xFF) * inv + 127) / 255;
                const std::uint32_t g = (cg * a + 127) / 255 + (((d >> 8) & 0xFF) * inv + 127) / 255;
                const std::uint32_t b = (cb * a + 127) / 255 + (((d >> 16) & 0xFF) * inv + 127) / 255;
                const std::uint32_t al = a + ((d >> 24) * inv + 127) / 255;
                dst[dx] = std::min(r, 255u) | std::min(g, 255u) << 8 | std::min(b, 255u) << 16 |
                          std::min(al, 255u) << 24;
            }
            if (any) {
                inkTop = std::min(inkTop, dy);
                inkBottom = std::max(inkBottom, dy + 1);
            }
        }
        SDL_UnlockSurface(pl.surface);
        SDL_FreeSurface(pl.surface);
    }

    // Keep the line boxes whole; drop the empty rows of tall faces around them.
    const int boxTop = -top;
    const int keepTop = std::min(inkTop, boxTop);
    const int keepBottom = std::max(inkBottom, std::min(boxTop + layout.boxHeight, height));
    out.width = width;
    out.height = std::max(0, keepBottom - keepTop);
    out.boxTop = boxTop - keepTop;
    out.pixels.assign(pixels.begin() + static_cast<long>(keepTop) * width,
                      pixels.begin() + static_cast<long>(keepTop + out.height) * width);
    return out;
}

TextRasterizer::Caret TextRasterizer::CaretAt(const TextRequest& req, int index) {
    Layout layout;
    const int size = FitSize(req);
    LayOut(req, size, layout);
    Caret c;
    c.height = layout.ascent + layout.descent;
    if (layout.lines.empty()) return c;
    std::size_t li = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        if (layout.lines[i].start <= index) li = i;
    const auto& line = layout.lines[li];
    int logicalEnd = line.start;
    for (const auto& p : line.pieces) logicalEnd = std::max(logicalEnd, p.end);
    int x = line.rtl ? 0 : line.width;
    if (index > logicalEnd) {
        // Past the drawn pieces: spaces typed at the end of the line.
        const int n = std::max(0, std::min(index, line.end) - logicalEnd);
        const int spaces =
            Advance(fonts_.Font(0, size, false), std::string(static_cast<std::size_t>(n), ' '), false, "Zyyy");
        x = line.rtl ? -spaces : line.width + spaces;
    } else {
        for (const auto& p : line.pieces) {
            if (index < p.start || index > p.end) continue;
            const std::u32string_view part(layout.chars.data() + p.start, static_cast<std::size_t>(index - p.start));
            const int before = Advance(p.font, unicode::Encode(part), p.rtl, p.script);
            x = p.rtl ? p.x + p.width - before : p.x + before;
            if (index < p.end) break;
        }
    }
    c.x = static_cast<int>(std::lround((layout.boxWidth - line.width) * AlignShare(req.align, line))) + x;
    c.top = static_cast<int>(li) * layout.lineHeight;
    return c;
}

std::u32string TextRasterizer::MissingGlyphs(const std::string& text, const std::string& language, bool bold) {
    std::u32string missing;
    int prev = -1;
    for (char32_t c : unicode::Decode(text)) {
        if (unicode::IsControl(c)) continue;
        prev = fonts_.FaceFor(c, language, prev);
        TTF_Font* font = fonts_.Font(prev, 16, bold);
        const bool has = fonts_.Provides(prev, c) && font && TTF_GlyphIsProvided32(font, c);
        if (!has && missing.find(c) == std::u32string::npos) missing.push_back(c);
    }
    return missing;
}

}  // namespace engine
