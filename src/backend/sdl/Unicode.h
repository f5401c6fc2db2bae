#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::unicode {

// The scripts the rasteriser tells the shaper about. Han covers kana too, so
// Japanese text stays one run.
enum class Script { Common, Inherited, Latin, Greek, Cyrillic, Arabic, Devanagari, Han, Hangul };

Script ScriptOf(char32_t c);
// ISO 15924 tag for the shaper ("Arab", "Deva", ...).
const char* ScriptTag(Script s);

bool IsSpace(char32_t c);
// Characters that are never drawn (controls, carriage return).
bool IsControl(char32_t c);
// Where a line may start, for each character of a paragraph (no line feeds):
// by Unicode's line-breaking rules, and whether the place is also a word
// boundary. A break that is allowed but not at a word boundary splits a word
// (between the letters of a katakana or a Hangul word, say); wrapping takes
// one only when no whole-word break is left on the line.
enum class LineStart { No, InsideWord, Allowed };
std::vector<LineStart> LineStarts(std::u32string_view paragraph, const std::string& language);

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

}  // namespace engine::unicode
