#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/sdl/TextRasterizer.h"

namespace engine {

// Rendered labels on the GPU, keyed by everything that changes their look
// (text, styles, size, language, wrap width, alignment), so a label that did
// not change costs a lookup and no rendering. Labels share atlas pages,
// packed in shelves of similar height, so a screen of labels draws in a few
// calls; a label too big for a page gets a texture of its own. Entries not
// used for a while go; when the pages are full the least recently used go
// first.
class TextTextures {
public:
    struct Entry {
        unsigned id = 0;                       // the page's (or its own) texture; 0: nothing to draw
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the bitmap in the texture; v0 is its top row
        int width = 0, height = 0;             // bitmap pixels
        int boxTop = 0, boxWidth = 0, boxHeight = 0;
        float boxShare = 0.0f;  // where the line boxes sit across the label (TextBitmap)
        long lastUsed = 0;
        int page = -1;                   // -1: its own texture
        int x = 0, y = 0, w = 0, h = 0;  // the space taken in the page, border included
    };

    explicit TextTextures(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Textures are kept under a key of the caller's that stands for the
    // request, so a label that did not change finds its texture without
    // building the request. Find marks a cached entry used; Get renders the
    // request when the key is new (null for a text with nothing to draw).
    const Entry* Find(const std::string& key, long frame);
    const Entry* Get(const std::string& key, const TextRequest& request, long frame);
    // Frees what the idle time and the budget allow.
    void EndFrame(long frame);

    // Labels rendered since start; a frame of unchanged labels adds none.
    long renderCount() const { return renders_; }
    std::size_t size() const { return entries_.size(); }
    TextRasterizer& rasterizer() { return rasterizer_; }

    static constexpr long kIdleFrames = 300;
    static constexpr int kPageSize = 2048;
    static constexpr int kMaxPages = 6;
    static constexpr std::size_t kOwnBudgetBytes = 32u << 20;  // labels too big for a page

private:
    struct Span {
        int x, w;
    };
    struct Shelf {
        int y, height;
        std::vector<Span> free;
    };
    struct Page {
        unsigned id = 0;
        int top = 0;
        std::vector<Shelf> shelves;
    };
    bool Allocate(int w, int h, Entry& e);
    void Release(const Entry& e);
    // Drops a share of the least recently used entries not drawn in `frame`; false if none.
    bool EvictOldest(long frame, std::size_t count);
    using Map = std::unordered_map<std::string, Entry>;
    Map::iterator Drop(Map::iterator it);

    TextRasterizer& rasterizer_;
    Map entries_;
    std::vector<Page> pages_;
    std::size_t ownBytes_ = 0;
    long renders_ = 0;
};

}  // namespace engine
