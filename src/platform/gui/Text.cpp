/*
 * Turns a label's text into styled runs, reading the rich-text tags in three passes. The first
 * collects every well-formed tag, the second marks those that pair up, and the third cuts the text
 * at the marked tags while tracking the current colour and bold depth. Unmarked tags are never cut
 * out, so they stay in the text.
 */
#include "platform/gui/Text.h"

#include <vector>

namespace engine {
namespace {

struct Tag {
    enum class Kind { Bold, Color };
    Kind kind;
    bool closing;
    std::size_t begin, end;  // the tag's bytes [begin, end)
    // Only meaningful for an opening colour tag.
    Color color;
    bool valid = false;
};

// Reads the tag starting at text[i] == '<', if it is one we know.
bool ReadTag(std::string_view text, std::size_t i, Tag& tag) {
    const std::string_view rest = text.substr(i);
    auto is = [&](std::string_view s) { return rest.substr(0, s.size()) == s; };
    if (is("<b>")) tag = {Tag::Kind::Bold, false, i, i + 3, {}};
    else if (is("</b>")) tag = {Tag::Kind::Bold, true, i, i + 4, {}};
    else if (is("</color>")) tag = {Tag::Kind::Color, true, i, i + 8, {}};
    else if (is("<color=")) {
        const std::size_t close = rest.find('>');
        if (close == std::string_view::npos) return false;
        Color c;
        // The 7 skips "<color=", leaving just the value before the bracket. A value that fails to
        // parse makes the whole tag plain text.
        if (!Color::TryParseHtml(rest.substr(7, close - 7), c)) return false;
        tag = {Tag::Kind::Color, false, i, i + close + 1, c};
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<TextRun> Text::ParseRichText(std::string_view text, Color base, bool bold, bool italic) {
    std::vector<Tag> tags;
    for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
        Tag t;
        if (ReadTag(text, i, t)) {
            tags.push_back(t);
            // The loop searches from i + 1, so this resumes right after the tag.
            i = t.end - 1;
        }
    }
    // A tag counts only with its partner; the rest show as written.
    std::vector<std::size_t> open;
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (!tags[k].closing) {
            // A closing tag pairs only with the innermost open one. In "<b><color=#FF0000>x</b>"
            // the unclosed colour tag stands in the way, so no tag is valid and the string shows
            // unchanged.
            open.push_back(k);
        } else if (!open.empty() && tags[open.back()].kind == tags[k].kind) {
            tags[open.back()].valid = tags[k].valid = true;
            open.pop_back();
        }
    }

    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    // Counting from 1 for a bold label means a closing tag inside it cannot switch the label's own
    // bold off.
    int boldDepth = bold ? 1 : 0;
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        const Color c = colors.back();
        const bool b = boldDepth > 0;
        // Joins a piece to the previous run when the style did not change, as with "<b>a</b>b" in
        // a bold label, which gives one run "ab". Italic is the same for all runs and needs no
        // test.
        if (!runs.empty() && runs.back().color == c && runs.back().bold == b) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), c, b, italic});
        }
    };
    std::size_t pos = 0;
    for (const Tag& t : tags) {
        if (!t.valid) continue;
        emit(text.substr(pos, t.begin - pos));
        pos = t.end;
        if (t.kind == Tag::Kind::Bold) {
            boldDepth += t.closing ? -1 : 1;
        } else if (t.closing) {
            // Valid tags are properly nested, so each pop removes a colour pushed earlier and the
            // base colour stays at the bottom.
            colors.pop_back();
        } else {
            colors.push_back(t.color);
        }
    }
    emit(text.substr(pos));
    return runs;
}

std::vector<TextRun> Text::Runs() const {
    const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    const bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    if (!supportRichText) {
        // Empty text gives no runs, just as ParseRichText does.
        if (text.empty()) return {};
        return {TextRun{text, color, bold, italic}};
    }
    return ParseRichText(text, color, bold, italic);
}

}  // namespace engine
