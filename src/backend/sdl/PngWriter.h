#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA pixels (bytes R, G, B, A; rows from the top) to a PNG file.
class PngWriter {
public:
    static bool Save(const std::string& path, const std::uint8_t* rgba, int width, int height);
    // The same from rows that start at the bottom, as OpenGL reads them back.
    static bool SaveBottomUp(const std::string& path, const std::uint8_t* rgba, int width, int height);
    // PNG bytes in memory (for the engine's EncodeToPNG); empty on failure.
    static std::vector<std::uint8_t> Encode(const std::uint8_t* rgba, int width, int height);
};

}  // namespace engine
