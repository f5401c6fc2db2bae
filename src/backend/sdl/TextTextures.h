#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>

#include "backend/sdl/TextRasterizer.h"

namespace engine {

// Rendered labels on the GPU, keyed by everything that changes their look
// (text, runs' styles, size, language, wrap width, alignment), so a label
// that did not change costs a lookup and no rendering. Entries not used for
// a while, or the least recently used ones past a memory budget, are freed.
class TextTextures {
public:
    struct Entry {
        unsigned id = 0;
        int width = 0, height = 0;  // texture pixels; row 0 is the top
        int boxTop = 0, boxWidth = 0, boxHeight = 0;
        long lastUsed = 0;
        std::size_t bytes = 0;
    };

    explicit TextTextures(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The texture of a request, rendered when not cached; null for an empty text.
    const Entry* Get(const TextRequest& request, long frame);
    // Frees what the budget and the idle time allow.
    void EndFrame(long frame);

    // Labels rendered since start; a frame of unchanged labels adds none.
    long renderCount() const { return renders_; }
    std::size_t size() const { return entries_.size(); }
    TextRasterizer& rasterizer() { return rasterizer_; }

    static constexpr long kIdleFrames = 300;
    static constexpr std::size_t kBudgetBytes = 96u << 20;

private:
    TextRasterizer& rasterizer_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    long renders_ = 0;
};

}  // namespace engine
