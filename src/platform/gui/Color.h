#pragma once
#include <string_view>

namespace engine {

// A colour as four floats from 0 to 1: red, green, blue and alpha (1 opaque).
// The values are as authored (sRGB-encoded, like HTML colour text); the
// renderer draws them as they are, with straight (not premultiplied) alpha.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0..255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Reads HTML colour text "#RRGGBB" or "#RRGGBBAA" (hex digits in either
    // case; alpha 1 when absent). On anything else returns false and leaves
    // `out` as it was.
    static bool TryParseHtml(std::string_view text, Color& out);

    // Channel by channel.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
    static Color Lerp(const Color& from, const Color& to, float t);  // t clamped to [0, 1]
};

}  // namespace engine
