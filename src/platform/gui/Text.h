#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// Where the text sits in its rectangle. The Left column is the start of the
// line: the right edge for a paragraph whose letters run right to left
// (Arabic), so a layout drawn for left-to-right text reads from its start in
// both directions. Center and Right stay where they say.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A piece of a label with one style, for the renderer.
struct TextRun {
    std::string text;  // UTF-8, tags removed
    Color color;
    bool bold = false;
    bool italic = false;
};

// A text label.
//
// Drawing: `text` is UTF-8; fontSize is in the element's units (pixels =
// fontSize * the element's pixel scale); lines wrap at the rectangle's width
// (Wrap) or run past it (Overflow); lines below the rectangle are cut
// (Truncate) or drawn (Overflow). With resizeTextForBestFit the renderer uses
// the largest size from resizeTextMinSize to resizeTextMaxSize at which the
// text fits. The renderer draws Runs() (the rich-text tags already applied)
// and picks the script, the direction and the font from `language` (a
// language name such as "Arabic"; empty: the current UI language).
//
// Each run's colour is multiplied by `tint` when drawn, like drawnColor().
//
// Rich text (when supportRichText): <b>..</b> and <color=#RRGGBB>..</color>
// (or #RRGGBBAA), nested. A tag that is malformed or not closed is shown as
// it is written.
class Text : public Behaviour<Text, Graphic> {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;  // times the font's line height
    std::string language;

    // The label as styled runs, in order; adjacent runs differ in style.
    std::vector<TextRun> Runs() const;

    // Splits rich text into runs starting from a base colour and style.
    static std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool bold, bool italic);
};

}  // namespace engine
