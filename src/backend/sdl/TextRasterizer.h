#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "backend/sdl/FontLibrary.h"
#include "platform/gui/Text.h"

namespace engine {

// What a label asks to be drawn as. Equal requests draw equal bitmaps.
struct TextRequest {
    // Start is the side a paragraph begins on: the left of a left-to-right
    // paragraph, the right of a right-to-left one. A paragraph of figures and
    // signs alone has no side of its own and starts at the left.
    enum class Align { Start, Center, Right };

    std::vector<TextRun> runs;  // the label's styled pieces, tags already applied
    std::string language;       // game language name: picks the faces and the base direction
    int pixelSize = 24;
    int wrapWidth = 0;  // pixels; 0: no wrapping
    int maxHeight = 0;  // pixels; lines below it are dropped, but never the first (0: keep all)
    // Best fit: the largest size from minSize to maxSize (pixels) at which
    // the text fits fitWidth x fitHeight (a zero side does not limit).
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    int fitWidth = 0, fitHeight = 0;
    Align align = Align::Start;
    float lineSpacing = 1.0f;

    bool operator==(const TextRequest&) const = default;
};

// A rendered label: premultiplied RGBA rows from the top. The line boxes
// (what alignment places) sit at (0, boxTop) with the size box*; glyphs of
// tall faces may reach outside them into the rest of the bitmap.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // bytes R, G, B, A
    int boxTop = 0;
    int boxWidth = 0, boxHeight = 0;
    // Where the line boxes sit across the label's rectangle: 0 at its left,
    // 0.5 in its middle, 1 at its right; the first line that is not empty
    // decides it for start alignment.
    float boxShare = 0.0f;
    int lineCount = 0;
    int pixelSize = 0;       // the size used (best fit may change it)
    bool truncated = false;  // lines below maxHeight were dropped
    bool splitWord = false;  // a line ends inside a word
};

// Lays out and draws one label: paragraphs split into runs of one direction
// (fribidi), one face per run from the language's fallback chain, each run
// shaped with its script and direction, greedy wrapping at the breaks that
// Unicode's line-breaking rules allow (libunibreak), whole words first.
class TextRasterizer {
public:
    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}

    TextBitmap Render(const TextRequest& request);
    // Size of the laid-out line boxes without drawing.
    void Measure(const TextRequest& request, int& width, int& height);

    // Where the caret goes before character `index` (code points of the
    // drawn text): x from the left of the line boxes, the line's top from
    // their top, and the line box height.
    struct Caret {
        int x = 0, top = 0, height = 0;
    };
    Caret CaretAt(const TextRequest& request, int index);

    // Characters of `text` that no face of the language's chain has: they
    // would show as boxes.
    std::u32string MissingGlyphs(const std::string& text, const std::string& language, bool bold);

private:
    struct Layout;
    void LayOut(const TextRequest& request, int pixelSize, Layout& layout);
    int FitSize(const TextRequest& request);
    FontLibrary& fonts_;
};

}  // namespace engine
