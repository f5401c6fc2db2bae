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

float AlignShare(TextRequest::Align a) {
    return a == TextRequest::Align::Left ? 0.0f : a == TextRequest::Align::Center ? 0.5f : 1.0f;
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
}  // namespace

struct TextRasterizer::Layout {
    struct Piece {
        std::string utf8;
        TTF_Font* font = nullptr;
        const char* script = "Zyyy";
        bool rtl = false;
        std::uint32_t color = 0xFFFFFFFF;
        int x = 0, width = 0;
        int start = 0, end = 0;  // character range in `chars`
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
        int start = 0, end = 0;  // characters, trailing spaces included
        bool rtl = false;        // the paragraph's direction
    };
    std::u32string chars;
    std::vector<Line> lines;
    int ascent = 0, descent = 0, lineHeight = 0;
    int boxWidth = 0, boxHeight = 0;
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

    const auto measure = Advance;

    std::size_t p0 = 0;
    while (p0 <= chars.size()) {
        std::size_t p1 = chars.find(U'\n', p0);
        if (p1 == std::u32string::npos) p1 = chars.size();
        const int n = static_cast<int>(p1 - p0);
        const char32_t* para = chars.data() + p0;
        const Style* paraStyle = styles.data() + p0;

        if (n == 0) {
            out.lines.emplace_back();
            out.lines.back().start = out.lines.back().end = static_cast<int>(p0);
        } else {
            // Direction levels, the base taken from the first strong character.
            std::vector<FriBidiCharType> types(n);
            std::vector<FriBidiBracketType> brackets(n);
            std::vector<FriBidiLevel> levels(n);
            std::vector<FriBidiChar> fc(para, para + n);
            fribidi_get_bidi_types(fc.data(), n, types.data());
            fribidi_get_bracket_types(fc.data(), n, types.data(), brackets.data());
            FriBidiParType base = req.language == "Arabic" ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
            for (int i = 0; i < n; ++i)
                if (FRIBIDI_IS_LETTER(types[i])) {
                    base = FRIBIDI_IS_RTL(types[i]) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
                    break;
                }
            if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
                std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
            const FriBidiLevel paraLevel = base == FRIBIDI_PAR_RTL ? 1 : 0;

            // Script and face per character; neutral characters join their neighbours.
            std::vector<Script> scripts(n);
            std::vector<int> faces(n);
            Script last = Script::Common;
            for (int i = 0; i < n; ++i) {
                const Script s = unicode::ScriptOf(para[i]);
                if (s != Script::Common && s != Script::Inherited) last = s;
                scripts[i] = s == Script::Common || s == Script::Inherited ? last : s;
            }
            Script next = Script::Common;
            for (int i = n - 1; i >= 0; --i) {
                const Script s = unicode::ScriptOf(para[i]);
                if (s != Script::Common && s != Script::Inherited) next = s;
                if (scripts[i] == Script::Common) scripts[i] = next;  // leading neutrals
            }
            int prevFace = -1;
            for (int i = 0; i < n; ++i) faces[i] = prevFace = fonts_.FaceFor(para[i], req.language, prevFace);

            // Runs: one face, style, level and script each.
            struct Run {
                int start, end;
            };
            std::vector<Run> runs;
            for (int i = 0; i < n; ++i) {
                const bool same = i > 0 && faces[i] == faces[i - 1] && levels[i] == levels[i - 1] &&
                                  scripts[i] == scripts[i - 1] && paraStyle[i] == paraStyle[i - 1];
                if (same)
                    runs.back().end = i + 1;
                else
                    runs.push_back({i, i + 1});
            }
            auto pieceOf = [&](int a, int b) {
                Layout::Piece p;
                p.utf8 = unicode::Encode(std::u32string_view(para + a, b - a));
                p.font = fonts_.Font(faces[a], size, paraStyle[a].bold, paraStyle[a].italic);
                p.script = unicode::ScriptTag(scripts[a]);
                p.rtl = (levels[a] & 1) != 0;
                p.color = paraStyle[a].color;
                p.start = static_cast<int>(p0) + a;
                p.end = static_cast<int>(p0) + b;
                return p;
            };
            auto widthOf = [&](int a, int b) {
                int w = 0;
                for (auto& r : runs) {
                    const int s = std::max(a, r.start), e = std::min(b, r.end);
                    if (s >= e) continue;
                    auto p = pieceOf(s, e);
                    w += measure(p.font, p.utf8, p.rtl, p.script);
                }
                return w;
            };
            auto trimEnd = [&](int a, int b) {
                while (b > a && unicode::IsSpace(para[b - 1])) --b;
                return b;
            };

            // Line ranges by greedy filling of the words between break chances.
            std::vector<std::pair<int, int>> lineRanges;
            if (req.wrapWidth <= 0) {
                lineRanges.push_back({0, n});
            } else {
                std::vector<int> starts{0};
                for (int i = 1; i < n; ++i)
                    if (unicode::CanBreakBetween(para[i - 1], para[i])) starts.push_back(i);
                starts.push_back(n);
                int lineStart = 0;
                for (std::size_t w = 0; w + 1 < starts.size(); ++w) {
                    int a = starts[w];
                    const int b = starts[w + 1];
                    int ink = widthOf(a, trimEnd(a, b));
                    // The line measured whole, as it is drawn: words measured one by
                    // one add up narrower (rounded advances), and the line spilled.
                    if (a > lineStart && widthOf(lineStart, trimEnd(lineStart, b)) > req.wrapWidth) {
                        lineRanges.push_back({lineStart, a});
                        lineStart = a;
                    }
                    // A word wider than the whole line is cut between clusters.
                    while (a == lineStart && ink > req.wrapWidth) {
                        int cut = a + 1;
                        for (int k = a + 1; k < b; ++k) {
                            if (ContinuesCluster(para[k])) continue;
                            if (widthOf(a, k) > req.wrapWidth) break;
                            cut = k;
                        }
                        while (cut < b && ContinuesCluster(para[cut])) ++cut;
                        if (cut >= trimEnd(a, b)) break;
                        lineRanges.push_back({a, cut});
                        lineStart = a = cut;
                        ink = widthOf(a, trimEnd(a, b));
                    }
                }
                lineRanges.push_back({lineStart, n});
            }

            for (auto [a, b] : lineRanges) {
                Layout::Line line;
                line.start = static_cast<int>(p0) + a;
                line.end = static_cast<int>(p0) + b;
                line.rtl = paraLevel == 1;
                b = trimEnd(a, b);
                std::vector<FriBidiLevel> pieceLevels;
                for (auto& r : runs) {
                    const int s = std::max(a, r.start), e = std::min(b, r.end);
                    if (s >= e) continue;
                    line.pieces.push_back(pieceOf(s, e));
                    pieceLevels.push_back(levels[s]);
                }
                // Visual order: from the highest level down to the lowest odd
                // one, reverse every stretch at that level or above.
                FriBidiLevel high = paraLevel, lowOdd = 255;
                for (auto l : pieceLevels) {
                    high = std::max(high, l);
                    if (l & 1) lowOdd = std::min(lowOdd, l);
                }
                for (int lv = high; lv >= lowOdd && lv > 0; --lv) {
                    for (std::size_t i = 0; i < pieceLevels.size();) {
                        if (pieceLevels[i] < lv) {
                            ++i;
                            continue;
                        }
                        std::size_t j = i;
                        while (j < pieceLevels.size() && pieceLevels[j] >= lv) ++j;
                        std::reverse(line.pieces.begin() + static_cast<long>(i), line.pieces.begin() + static_cast<long>(j));
                        std::reverse(pieceLevels.begin() + static_cast<long>(i), pieceLevels.begin() + static_cast<long>(j));
                        i = j;
                    }
                }
                for (auto& p : line.pieces) {
                    p.x = line.width;
                    p.width = measure(p.font, p.utf8, p.rtl, p.script);
                    line.width += p.width;
                }
                out.lines.push_back(std::move(line));
            }
        }
        if (p1 == chars.size()) break;
        p0 = p1 + 1;
    }

    if (req.maxHeight > 0) {
        std::size_t keep = 1;
        while (keep < out.lines.size() &&
               out.ascent + out.descent + static_cast<int>(keep) * out.lineHeight <= req.maxHeight)
            ++keep;
        if (keep < out.lines.size()) out.lines.resize(keep);
    }
    for (auto& l : out.lines) out.boxWidth = std::max(out.boxWidth, l.width);
    const int count = static_cast<int>(out.lines.size());
    out.boxHeight = count == 0 ? 0 : out.ascent + out.descent + (count - 1) * out.lineHeight;
}

int TextRasterizer::FitSize(const TextRequest& req) {
    if (!req.bestFit) return req.pixelSize;
    int lo = std::max(1, std::min(req.minSize, req.maxSize)), hi = std::max(lo, req.maxSize);
    auto fits = [&](int size) {
        Layout l;
        TextRequest probe = req;
        probe.maxHeight = 0;
        LayOut(probe, size, l);
        return (req.fitWidth <= 0 || l.boxWidth <= req.fitWidth) && (req.fitHeight <= 0 || l.boxHeight <= req.fitHeight);
    };
    if (!fits(lo)) return lo;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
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

    struct Placed {
        SDL_Surface* surface;
        int x, y;
        std::uint32_t color;
    };
    std::vector<Placed> placed;
    int top = 0, bottom = layout.boxHeight, right = layout.boxWidth;
    const float alignShare = AlignShare(req.align);
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const auto& line = layout.lines[li];
        const int baseline = static_cast<int>(li) * layout.lineHeight + layout.ascent;
        const int x0 = static_cast<int>(std::lround((layout.boxWidth - line.width) * alignShare));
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
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pl.surface->pixels) +
                                                                     sy * pl.surface->pitch);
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
                dst[dx] = std::min(r, 255u) | std::min(g, 255u) << 8 | std::min(b, 255u) << 16 | std::min(al, 255u) << 24;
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
        const int spaces = Advance(fonts_.Font(0, size, false), std::string(static_cast<std::size_t>(n), ' '), false, "Zyyy");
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
    c.x = static_cast<int>(std::lround((layout.boxWidth - line.width) * AlignShare(req.align))) + x;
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
