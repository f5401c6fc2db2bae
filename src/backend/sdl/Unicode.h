#pragma once
#include <string>
#include <string_view>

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
// Whether a line may break between `before` and `after` (spaces, and between
// CJK characters except before closing or after opening punctuation).
bool CanBreakBetween(char32_t before, char32_t after);

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

}  // namespace engine::unicode
