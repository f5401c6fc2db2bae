/*
 * Keeps one GL texture per Texture2D, keyed by the image's address. Get uploads when the stored
 * version differs from the image's, and Collect deletes the textures whose image is gone. Entries
 * hold weak pointers, so the cache does not keep images alive.
 */
#include "backend/sdl/GlTextures.h"

#include <epoxy/gl.h>

#include "platform/Texture.h"

namespace engine {
namespace {
void Upload(unsigned id, const Texture2D& image) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL reads width x height x 4 bytes, 64 for a 4 x 4 image. A shorter array would be read past
    // its end, so only the storage is reserved then.
    const bool complete = image.pixels.size() >= static_cast<std::size_t>(image.width()) * image.height() * 4;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 complete ? image.pixels.data() : nullptr);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

GlTextures::~GlTextures() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
}

unsigned GlTextures::White() {
    if (!white_) {
        // All four bytes are equal, so byte order does not matter.
        const std::uint32_t pixel = 0xFFFFFFFFu;
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        // The default minifying filter needs mipmaps, and this texture has none; without this line
        // it would be incomplete and not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

unsigned GlTextures::Get(const std::shared_ptr<Texture2D>& image) {
    if (!image || image->width() <= 0 || image->height() <= 0) return White();
    Entry& e = entries_[image.get()];
    // A new image at the address of a freed one is a different image.
    if (e.image.lock() != image) {
        e.image = image;
        // Any version other than the image's own forces the upload below. The GL id is kept and
        // its contents replaced.
        e.version = image->version() + 1;
    }
    if (!e.id) glGenTextures(1, &e.id);
    if (e.version != image->version()) {
        Upload(e.id, *image);
        e.version = image->version();
    }
    return e.id;
}

void GlTextures::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the next entry, so the loop advances by itself only when nothing was
            // removed.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
