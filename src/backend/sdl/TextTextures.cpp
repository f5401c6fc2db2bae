#include "backend/sdl/TextTextures.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace engine {

TextTextures::~TextTextures() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
}

const TextTextures::Entry* TextTextures::Get(const TextRequest& request, long frame) {
    std::string key = request.Key();
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame;
        return it->second.id ? &it->second : nullptr;
    }
    ++renders_;
    const TextBitmap bitmap = rasterizer_.Render(request);
    Entry e;
    e.lastUsed = frame;
    e.width = bitmap.width;
    e.height = bitmap.height;
    e.boxTop = bitmap.boxTop;
    e.boxWidth = bitmap.boxWidth;
    e.boxHeight = bitmap.boxHeight;
    if (bitmap.width > 0 && bitmap.height > 0) {
        glGenTextures(1, &e.id);
        glBindTexture(GL_TEXTURE_2D, e.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        e.bytes = static_cast<std::size_t>(bitmap.width) * bitmap.height * 4;
    }
    bytes_ += e.bytes;
    auto [it, inserted] = entries_.emplace(std::move(key), e);
    return it->second.id ? &it->second : nullptr;
}

void TextTextures::EndFrame(long frame) {
    auto drop = [this](auto it) {
        glDeleteTextures(1, &it->second.id);
        bytes_ -= it->second.bytes;
        return entries_.erase(it);
    };
    for (auto it = entries_.begin(); it != entries_.end();)
        it = frame - it->second.lastUsed > kIdleFrames ? drop(it) : std::next(it);
    if (bytes_ <= kBudgetBytes) return;
    // Over budget: the least recently used go first, never what this frame drew.
    std::vector<std::pair<long, const std::string*>> order;
    for (auto& [key, e] : entries_)
        if (e.lastUsed < frame) order.emplace_back(e.lastUsed, &key);
    std::sort(order.begin(), order.end());
    for (auto& [used, key] : order) {
        if (bytes_ <= kBudgetBytes) break;
        drop(entries_.find(*key));
    }
}

}  // namespace engine
