#include "backend/sdl/Unicode.h"

namespace engine::unicode {
namespace {
bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsCjk(char32_t c) {
    return In(c, 0x2E80, 0x2FDF) || In(c, 0x3000, 0x303F) || In(c, 0x3040, 0x30FF) ||
           In(c, 0x31F0, 0x31FF) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) ||
           In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFFEF) || In(c, 0x20000, 0x2FFFF);
}

// Japanese and Chinese line-breaking rules: these never start a line ...
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view set =
        U"、。，．・：；？！）」』】〕〉》〙〗ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々"
        U"）］｝，．：；！？%)]},.:;!?";
    return set.find(c) != std::u32string_view::npos;
}
// ... and these never end one.
bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view set = U"（「『【〔〈《〘〖（［｛([{";
    return set.find(c) != std::u32string_view::npos;
}
}  // namespace

Script ScriptOf(char32_t c) {
    if (In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || In(c, 0x064B, 0x065F) || c == 0x0670 ||
        In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) ||
        In(c, 0x20D0, 0x20FF) || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F))
        return Script::Inherited;
    if (In(c, 'A', 'Z') || In(c, 'a', 'z') || (In(c, 0x00C0, 0x024F) && c != 0xD7 && c != 0xF7) ||
        In(c, 0x0250, 0x02AF) || In(c, 0x1E00, 0x1EFF) || In(c, 0x2C60, 0x2C7F) ||
        In(c, 0xA720, 0xA7FF) || In(c, 0xFB00, 0xFB06))
        return Script::Latin;
    if (In(c, 0x0370, 0x03FF) || In(c, 0x1F00, 0x1FFF)) return Script::Greek;
    if (In(c, 0x0400, 0x052F) || In(c, 0x2DE0, 0x2DFF) || In(c, 0xA640, 0xA69F)) return Script::Cyrillic;
    if ((In(c, 0x0600, 0x06FF) && c != 0x060C && c != 0x061B && c != 0x061F && c != 0x0640) ||
        In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return Script::Arabic;
    if (In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF)) return Script::Devanagari;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) ||
        In(c, 0xAC00, 0xD7FF))
        return Script::Hangul;
    if (IsCjk(c) && !In(c, 0x3000, 0x3004) && !In(c, 0x3008, 0x3020) && !In(c, 0xFF00, 0xFFEF))
        return Script::Han;
    return Script::Common;
}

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

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || In(c, 0x2000, 0x200A); }

bool IsControl(char32_t c) { return c < 0x20 || In(c, 0x7F, 0x9F); }

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;  // spaces stay at the end of the line they follow
    if (IsSpace(before)) return true;
    if (!IsCjk(before) && !IsCjk(after)) return false;
    if (ScriptOf(before) == Script::Hangul || ScriptOf(after) == Script::Hangul) return false;
    return !NoLineStart(after) && !NoLineEnd(before);
}

std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + k]);
            ok = (cb & 0xC0) == 0x80;
            c = (c << 6) | (cb & 0x3F);
        }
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
