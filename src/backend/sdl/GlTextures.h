#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Texture2D;

// GPU copies of the scene's Texture2D images (sprites, material textures),
// uploaded on first use and again whenever the image's version changes.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The texture for `image`; the plain white one when it is null or empty.
    unsigned Get(const std::shared_ptr<Texture2D>& image);
    unsigned White();
    // Frees the copies of images that no longer exist.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Texture2D> image;
        unsigned id = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<const Texture2D*, Entry> entries_;
    unsigned white_ = 0;
};

}  // namespace engine
