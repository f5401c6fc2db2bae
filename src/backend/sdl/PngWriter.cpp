/*
 * Turns RGBA pixels into PNG data through SDL_image, either in a file or in a byte vector. Save
 * and Encode both have Wrap put a surface over the caller's pixels and free that surface before
 * they return. SaveBottomUp reverses the rows into a buffer of its own and hands that to Save.
 */
#include "backend/sdl/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {
// The surface borrows the pixels, so they must outlive it, and SDL_FreeSurface leaves them alone.
// Rows must be tightly packed, width * 4 bytes each.
SDL_Surface* Wrap(const std::uint8_t* rgba, int width, int height) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}
}  // namespace

bool PngWriter::Save(const std::string& path, const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    SDL_Surface* s = Wrap(rgba, width, height);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool PngWriter::SaveBottomUp(const std::string& path, const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    std::vector<std::uint8_t> flipped(static_cast<std::size_t>(width) * height * 4);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // With height 3, rows 0, 1 and 2 take source rows 2, 1 and 0.
    for (int y = 0; y < height; ++y) std::memcpy(&flipped[y * row], rgba + (height - 1 - y) * row, row);
    return Save(path, flipped.data(), width, height);
}

std::vector<std::uint8_t> PngWriter::Encode(const std::uint8_t* rgba, int width, int height) {
    std::vector<std::uint8_t> out;
    if (!rgba || width <= 0 || height <= 0) return out;
    SDL_Surface* s = Wrap(rgba, width, height);
    if (!s) return out;
    // SDL has no growing memory stream: write through one of our own.
    struct Sink {
        std::vector<std::uint8_t>* bytes;
    } sink{&out};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(s);
        return out;
    }
    rw->hidden.unknown.data1 = &sink;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
        auto* sk = static_cast<Sink*>(ctx->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(sk->bytes->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
        auto* sk = static_cast<Sink*>(ctx->hidden.unknown.data1);
        const auto* b = static_cast<const std::uint8_t*>(p);
        sk->bytes->insert(sk->bytes->end(), b, b + size * num);
        // SDL expects the number of objects written, not bytes.
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    // The final 1 has SDL_image close rw, which runs the close callback above. A failed save also
    // drops the bytes already collected.
    if (IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
    SDL_FreeSurface(s);
    return out;
}

}  // namespace engine
