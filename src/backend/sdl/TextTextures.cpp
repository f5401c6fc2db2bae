/*
 * Turns text requests into GL textures and keeps them under the caller's key. A miss renders the
 * label and looks for room in the shared pages: a free span, a new shelf, a new page, then space
 * won back from entries not used in the current frame. A label that finds none gets its own
 * texture, counted in ownBytes_. Lookups stamp the entry with the frame number, and eviction and
 * end-of-frame cleanup both go by that stamp, so frame numbers must not run backwards. A GL
 * context must be current wherever textures are made or deleted.
 */
#include "backend/sdl/TextTextures.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
void Filtering() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

TextTextures::~TextTextures() {
    // A packed entry's id is its page's texture, shared with other labels, so only entries with
    // page -1 delete their own here; the pages follow once each.
    for (auto& [key, e] : entries_)
        if (e.page < 0 && e.id) glDeleteTextures(1, &e.id);
    for (auto& p : pages_) glDeleteTextures(1, &p.id);
}

// Writes to the entry only on success. Within a page a free span of the same height class comes
// before a new shelf, and both before the next page.
bool TextTextures::Allocate(int w, int h, Entry& e) {
    // Rounds up to a multiple of 8: 25 to 32 all give 32, so a freed slot fits any later label of
    // that class that is no wider.
    const int height = (h + 7) & ~7;  // shelves by height class, so rows of labels share them
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t pi = 0; pi < pages_.size(); ++pi) {
            Page& p = pages_[pi];
            for (Shelf& s : p.shelves) {
                if (s.height != height) continue;
                for (std::size_t k = 0; k < s.free.size(); ++k) {
                    Span& span = s.free[k];
                    if (span.w < w) continue;
                    e.page = static_cast<int>(pi);
                    e.x = span.x;
                    e.y = s.y;
                    span.x += w;
                    span.w -= w;
                    if (span.w == 0) s.free.erase(s.free.begin() + static_cast<long>(k));
                    e.w = w;
                    e.h = height;
                    return true;
                }
            }
            if (p.top + height <= kPageSize) {
                // The label takes the left end and the rest becomes the one free span. At full
                // page width that span has width 0, which no request matches.
                p.shelves.push_back({p.top, height, {{w, kPageSize - w}}});
                e.page = static_cast<int>(pi);
                e.x = 0;
                e.y = p.top;
                e.w = w;
                e.h = height;
                p.top += height;
                return true;
            }
        }
        // The first pass may add a page, and the second then places the label on it. With
        // kMaxPages reached this fails at once, and the caller has to evict.
        if (pass == 1 || static_cast<int>(pages_.size()) >= kMaxPages) return false;
        Page page;
        glGenTextures(1, &page.id);
        glBindTexture(GL_TEXTURE_2D, page.id);
        std::vector<std::uint8_t> clear(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        Filtering();
        pages_.push_back(std::move(page));
    }
    return false;
}

void TextTextures::Release(const Entry& e) {
    if (e.page < 0) {
        if (e.id) glDeleteTextures(1, &e.id);
        ownBytes_ -= static_cast<std::size_t>(e.width) * e.height * 4;
        return;
    }
    for (Shelf& s : pages_[static_cast<std::size_t>(e.page)].shelves) {
        if (s.y != e.y) continue;
        // The free list stays sorted by x so that neighbours can be joined. With {0,40} and
        // {100,1948} free, releasing x 40, width 60 first joins the right one to {40,2008}, then
        // the left one to {0,2048}.
        auto it = std::lower_bound(s.free.begin(), s.free.end(), e.x, [](const Span& a, int x) { return a.x < x; });
        it = s.free.insert(it, {e.x, e.w});
        // Join the neighbours.
        if (it + 1 != s.free.end() && it->x + it->w == (it + 1)->x) {
            it->w += (it + 1)->w;
            s.free.erase(it + 1);
        }
        if (it != s.free.begin() && (it - 1)->x + (it - 1)->w == it->x) {
            (it - 1)->w += it->w;
            s.free.erase(it);
        }
        return;
    }
}

TextTextures::Map::iterator TextTextures::Drop(Map::iterator it) {
    // Entries for empty texts have id 0 and hold no space to give back.
    if (it->second.id) Release(it->second);
    return entries_.erase(it);
}

bool TextTextures::EvictOldest(long frame, std::size_t count) {
    std::vector<std::pair<long, Map::iterator>> order;
    // Entries stamped with this frame are left out, since their textures may already be in use for
    // drawing. False means nothing older is left, which ends the caller's retry loop.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUsed < frame) order.emplace_back(it->second.lastUsed, it);
    if (order.empty()) return false;
    count = std::min(count, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(count), order.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    // Erasing from an unordered_map invalidates only the erased iterator, so the others collected
    // here stay usable.
    for (std::size_t i = 0; i < count; ++i) Drop(order[i].second);
    return true;
}

const TextTextures::Entry* TextTextures::Find(const std::string& key, long frame) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second;
}

const TextTextures::Entry* TextTextures::Get(const std::string& key, const TextRequest& request, long frame) {
    // A cached empty text also ends here, as null, without being rendered again.
    if (const Entry* e = Find(key, frame)) return e->id ? e : nullptr;
    ++renders_;
    const TextBitmap bitmap = rasterizer_.Render(request);
    Entry e;
    e.lastUsed = frame;
    e.width = bitmap.width;
    e.height = bitmap.height;
    e.boxTop = bitmap.boxTop;
    e.boxWidth = bitmap.boxWidth;
    e.boxHeight = bitmap.boxHeight;
    e.boxShare = bitmap.boxShare;
    if (bitmap.width > 0 && bitmap.height > 0) {
        // A transparent border keeps filtering from picking up the neighbours.
        const int w = bitmap.width + 2, h = bitmap.height + 2;
        bool packed = w <= kPageSize && h <= kPageSize;
        // Evicts at least 16 entries, or an eighth of the cache if that is more, then tries again.
        // Freed space may have the wrong height or width, so this can take several rounds.
        while (packed && !Allocate(w, h, e))
            packed = EvictOldest(frame, std::max<std::size_t>(16, entries_.size() / 8));
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        if (packed) {
            std::vector<std::uint32_t> bordered(static_cast<std::size_t>(w) * h, 0u);
            for (int y = 0; y < bitmap.height; ++y)
                std::memcpy(&bordered[static_cast<std::size_t>(y + 1) * w + 1],
                            &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width],
                            static_cast<std::size_t>(bitmap.width) * 4);
            const Page& p = pages_[static_cast<std::size_t>(e.page)];
            e.id = p.id;
            glBindTexture(GL_TEXTURE_2D, p.id);
            glTexSubImage2D(GL_TEXTURE_2D, 0, e.x, e.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bordered.data());
            const float s = 1.0f / static_cast<float>(kPageSize);
            // Skips the one-pixel border: a bitmap 100 wide in a slot at x 0 runs from 1/2048 to
            // 101/2048.
            e.u0 = static_cast<float>(e.x + 1) * s;
            e.u1 = static_cast<float>(e.x + 1 + bitmap.width) * s;
            e.v0 = static_cast<float>(e.y + 1) * s;
            e.v1 = static_cast<float>(e.y + 1 + bitmap.height) * s;
        } else {
            // The default texture corners, 0 to 1, already span a texture that holds nothing but
            // this bitmap, so it needs no border either.
            e.page = -1;
            glGenTextures(1, &e.id);
            glBindTexture(GL_TEXTURE_2D, e.id);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         bitmap.pixels.data());
            Filtering();
            ownBytes_ += static_cast<std::size_t>(bitmap.width) * bitmap.height * 4;
        }
    }
    // Stored even when there is nothing to draw, so the next call finds the key.
    auto [it, inserted] = entries_.emplace(key, e);
    return it->second.id ? &it->second : nullptr;
}

void TextTextures::EndFrame(long frame) {
    // An entry last used in frame 100 survives frame 400 and goes in frame 401.
    for (auto it = entries_.begin(); it != entries_.end();)
        it = frame - it->second.lastUsed > kIdleFrames ? Drop(it) : std::next(it);
    while (ownBytes_ > kOwnBudgetBytes) {
        // Only the big labels count here; drop the oldest of them.
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.page < 0 && it->second.id && it->second.lastUsed < frame &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        // Big labels used in this frame are kept even if they exceed the budget together.
        if (oldest == entries_.end()) break;
        Drop(oldest);
    }
}

}  // namespace engine
