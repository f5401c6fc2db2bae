/*
 * Keeps a frame supplied by the test and writes textures as PNG without a compression library.
 * EncodePng flips the rows into PNG order, StoredZlib wraps them in uncompressed blocks with a
 * checksum, and Chunk frames each part with its length and CRC. PutBigEndian supplies the byte
 * order that the PNG fields and the zlib trailer share.
 */
#include "backend/headless/HeadlessScreenCapture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace engine {
namespace {

// CRC-32 of the bytes from the given offset to the end, taking one byte per table lookup. The
// table is built on the first call and kept.
std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Marked after the length is written, because a PNG chunk's CRC covers the type and data but
    // not the length. IEND has no data, so its CRC covers just the four letters.
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    PutBigEndian(out, Crc32(out, start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::string& raw) {
    std::string z = "\x78\x01";
    // The two running sums of Adler-32. A single byte 97 gives a = 98 and b = 98, stored as
    // 0x00620062.
    std::uint32_t a = 1, b = 0;
    for (const char ch : raw) {
        a = (a + static_cast<std::uint8_t>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t pos = 0;
    do {
        // A stored block's length field has 16 bits, so 70000 bytes become blocks of 65535 and
        // 4465, with the final flag on the second. The do-while still writes one empty final block
        // for empty input.
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(len & 0xFF);
        z += static_cast<char>(len >> 8);
        // Deflate requires the length to be followed by its complement, both low byte first.
        z += static_cast<char>(~len & 0xFF);
        z += static_cast<char>((~len >> 8) & 0xFF);
        z.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    PutBigEndian(z, (b << 16) | a);
    return z;
}

}  // namespace

HeadlessScreenCapture& HeadlessScreenCapture::Install() {
    auto capture = std::make_unique<HeadlessScreenCapture>();
    HeadlessScreenCapture& ref = *capture;
    ScreenCapture::Install(std::move(capture));
    return ref;
}

bool HeadlessScreenCapture::ReadLastFrame(Texture2D& into) {
    if (lastFrame.width() == 0 || lastFrame.height() == 0) return false;
    into.Resize(lastFrame.width(), lastFrame.height());
    into.pixels = lastFrame.pixels;
    into.Apply();
    return true;
}

std::string HeadlessScreenCapture::EncodePng(const Texture2D& image) {
    const int w = image.width(), h = image.height();
    // The size check also keeps the row reads below in bounds: a 2 × 2 image must hold exactly 16
    // bytes.
    if (w <= 0 || h <= 0 || image.pixels.size() != static_cast<std::size_t>(w) * h * 4) return {};
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(w));
    PutBigEndian(header, static_cast<std::uint32_t>(h));
    // The explicit length is needed because the literal contains zero bytes, which would otherwise
    // end the string early.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
    // PNG rows run from the top; the texture's from the bottom.
    std::string raw;
    raw.reserve(static_cast<std::size_t>(h) * (w * 4 + 1));
    for (int y = h - 1; y >= 0; --y) {
        // Each PNG row starts with a filter byte; 0 means the pixels are stored as they are.
        raw += '\0';
        const auto* row = image.pixels.data() + static_cast<std::size_t>(y) * w * 4;
        raw.append(reinterpret_cast<const char*>(row), static_cast<std::size_t>(w) * 4);
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", StoredZlib(raw));
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace engine
