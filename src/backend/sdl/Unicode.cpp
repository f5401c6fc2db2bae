/*
 * Character-level helpers for laying out text: UTF-8 to code points and back, a script for each
 * character, and the places where a line may start. Scripts come from fixed code point ranges
 * tested in order, where the first match wins. Line starts combine libunibreak's line and word
 * tables, so a caller can tell breaks between words from those inside one. Apart from the
 * library's one-time setup, the functions keep no state.
 */
#include "backend/sdl/Unicode.h"

#include <linebreak.h>
#include <wordbreak.h>

#include <mutex>
#include <utility>

namespace engine::unicode {
namespace {
bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Covers ideographs, kana, their punctuation and the full-width forms; ScriptOf takes the shared
// signs out again.
bool IsCjk(char32_t c) {
    return In(c, 0x2E80, 0x2FDF) || In(c, 0x3000, 0x303F) || In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) ||
           In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFFEF) ||
           In(c, 0x20000, 0x2FFFF);
}

// The breaking rules' tailorings go by ISO 639 code.
const char* LanguageCode(const std::string& language) {
    static constexpr std::pair<std::string_view, const char*> codes[] = {{"English", "en"},    {"Chinese", "zh"},
                                                                         {"Spanish", "es"},    {"French", "fr"},
                                                                         {"Japanese", "ja"},   {"Korean", "ko"},
                                                                         {"Russian", "ru"},    {"Polish", "pl"},
                                                                         {"Ukrainian", "uk"},  {"German", "de"},
                                                                         {"Portuguese", "pt"}, {"Arabic", "ar"},
                                                                         {"Vietnamese", "vi"}, {"Hindi", "hi"}};
    for (const auto& [name, code] : codes)
        if (name == language) return code;
    // An unlisted language name gets the English rules.
    return "en";
}
}  // namespace

Script ScriptOf(char32_t c) {
    // Must come before the script ranges: the Arabic vowel signs from 0x064B and the Cyrillic
    // marks from 0x0483 also lie inside those blocks and would otherwise get a script of their
    // own.
    if (In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || In(c, 0x064B, 0x065F) || c == 0x0670 ||
        In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) || In(c, 0x20D0, 0x20FF) ||
        In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F))
        return Script::Inherited;
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters but belong to no script.
    if (In(c, 'A', 'Z') || In(c, 'a', 'z') || (In(c, 0x00C0, 0x024F) && c != 0xD7 && c != 0xF7) ||
        In(c, 0x0250, 0x02AF) || In(c, 0x1E00, 0x1EFF) || In(c, 0x2C60, 0x2C7F) || In(c, 0xA720, 0xA7FF) ||
        In(c, 0xFB00, 0xFB06))
        return Script::Latin;
    if (In(c, 0x0370, 0x03FF) || In(c, 0x1F00, 0x1FFF)) return Script::Greek;
    if (In(c, 0x0400, 0x052F) || In(c, 0x2DE0, 0x2DFF) || In(c, 0xA640, 0xA69F)) return Script::Cyrillic;
    // The excluded comma, semicolon, question mark and tatweel are shared between scripts, so they
    // fall through to Common.
    if ((In(c, 0x0600, 0x06FF) && c != 0x060C && c != 0x061B && c != 0x061F && c != 0x0640) ||
        In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) || In(c, 0xFE70, 0xFEFF))
        return Script::Arabic;
    if (In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF)) return Script::Devanagari;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7FF))
        return Script::Hangul;
    // Kana count as Han here: 0x3042 gives Han. Ideographic space, brackets and full-width forms
    // stay Common, while the iteration mark 0x3005 stays Han.
    if (IsCjk(c) && !In(c, 0x3000, 0x3004) && !In(c, 0x3008, 0x3020) && !In(c, 0xFF00, 0xFFEF)) return Script::Han;
    return Script::Common;
}

// Returns four-letter ISO 15924 codes; Common, like any value outside the enum, gets Zyyy.
const char* ScriptTag(Script s) {
    switch (s) {
        case Script::Latin: return "Latn";
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Arabic: return "Arab";
        case Script::Devanagari: return "Deva";
        case Script::Han: return "Hani";
        case Script::Hangul: return "Hang";
        case Script::Inherited: return "Zinh";
        case Script::Common: break;
    }
    return "Zyyy";
}

// The no-break space 0xA0 is not included. Tab counts both here and in IsControl, so the order in
// which a caller asks matters.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || In(c, 0x2000, 0x200A); }

bool IsControl(char32_t c) { return c < 0x20 || In(c, 0x7F, 0x9F); }

// Entry i tells whether a line may start at character i. Entry 0 is always No, as is the whole
// result for fewer than two characters.
std::vector<LineStart> LineStarts(std::u32string_view paragraph, const std::string& language) {
    static std::once_flag tables;
    // libunibreak's tables serve the whole process and must be set up before the first query;
    // call_once makes concurrent callers wait for that.
    std::call_once(tables, [] {
        init_linebreak();
        init_wordbreak();
    });
    const std::size_t n = paragraph.size();
    std::vector<LineStart> starts(n, LineStart::No);
    if (n < 2) return starts;
    const std::vector<utf32_t> text(paragraph.begin(), paragraph.end());
    // Entry i of both tables tells about the place after character i.
    std::string lines(n, '\0'), words(n, '\0');
    const char* code = LanguageCode(language);
    set_linebreaks_utf32(text.data(), n, code, lines.data());
    set_wordbreaks_utf32(text.data(), n, code, words.data());
    // The tables speak of the place after a character, so start i reads entry i - 1. In "ab cd"
    // the entry after the space, 2, makes 3 a start. The entry after the last character is never
    // read.
    for (std::size_t i = 1; i < n; ++i) {
        if (lines[i - 1] != LINEBREAK_ALLOWBREAK && lines[i - 1] != LINEBREAK_MUSTBREAK) continue;
        // The two rule sets differ: between two katakana letters a line may break although no word
        // ends there, which gives InsideWord.
        starts[i] = words[i - 1] == WORDBREAK_BREAK ? LineStart::Allowed : LineStart::InsideWord;
    }
    return starts;
}

std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; a stray continuation byte or 0xF8 and above
        // gives 0 and counts as malformed.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        // Checked before the loop, so a sequence cut off by the end of the input is not read past
        // it.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + k]);
            ok = (cb & 0xC0) == 0x80;
            c = (c << 6) | (cb & 0x3F);
        }
        // Only one byte is skipped, so a valid character right after a broken sequence survives:
        // E2 82 41 gives two replacement characters and then 'A'.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

// Malformed bytes do not survive Decode followed by Encode: each comes back as the three bytes of
// 0xFFFD.
std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // 0x20AC, for example, becomes E2 82 AC: the top 4 bits, then two groups of 6.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace engine::unicode
