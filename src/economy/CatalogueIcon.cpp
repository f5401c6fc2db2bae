/*
 * Paints a square sprite from a text of the form shape:colour. Paint looks the shape up in a table
 * of functions and asks it, for each pixel centre, whether the point lies outside, in the main
 * colour or in the shade. Within a shape the order of the tests decides what lies on top, as the
 * first hit returns. Pixels are either fully opaque or left untouched, so edges are not smoothed.
 */
#include "economy/CatalogueIcon.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/gui/Color.h"

namespace {

// Coverage of a point (x, y in -1..1, y up): 0 outside, 1 the main colour, 2 the shade.
using Shape = std::function<int(float x, float y)>;

// Centred on the origin with the edges included. Callers move it by shifting the point: passing y
// + 0.5 puts the centre at y = -0.5.
bool Box(float x, float y, float halfW, float halfH) { return std::fabs(x) <= halfW && std::fabs(y) <= halfH; }
bool Disc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
// Within `r` of the segment from (ax, ay) to (bx, by).
bool Stroke(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float dx = bx - ax, dy = by - ay;
    // t is the nearest point's place along the segment. Clamping it to 0..1 rounds the ends; the
    // two ends must differ, or this divides by zero.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return Disc(x, y, ax + t * dx, ay + t * dy, r);
}

const std::map<std::string, Shape, std::less<>>& Shapes() {
    // Built on the first call and kept. std::less<> lets find take a string_view without making a
    // string.
    static const std::map<std::string, Shape, std::less<>> shapes = {
        {"card",
         [](float x, float y) {
             if (Disc(x, y, -0.4f, 0.0f, 0.3f) || Disc(x, y, 0.4f, 0.0f, 0.3f)) return 2;
             return Box(x, y, 0.9f, 0.5f) ? 1 : 0;
         }},
        {"supply",
         [](float x, float y) {
             // Subtracting 0.1 * y slants the bar: its middle is at x = 0.045 at the top and
             // -0.045 at the bottom.
             if (Box(x - 0.1f * y, y, 0.12f, 0.45f)) return 2;
             return Box(x, y, 0.7f, 0.7f) ? 1 : 0;
         }},
        {"cooler",
         [](float x, float y) {
             // The hub must be tested before the larger disc, which would otherwise shade it.
             if (Disc(x, y, 0, 0, 0.25f)) return 1;
             if (Disc(x, y, 0, 0, 0.75f)) return 2;
             return Box(x, y, 0.9f, 0.9f) ? 1 : 0;
         }},
        {"coin",
         [](float x, float y) {
             if (Disc(x, y, 0, 0, 0.55f) && !Disc(x, y, 0, 0, 0.45f)) return 2;
             return Disc(x, y, 0, 0, 0.85f) ? 1 : 0;
         }},
        {"bolt",
         [](float x, float y) {
             // Two slanted halves, offset by 0.1 sideways and overlapping for y from 0 to 0.1,
             // which gives the zigzag its step.
             const bool upper = y >= 0 && y <= 0.9f && std::fabs(x - (y * 0.6f - 0.05f)) <= 0.22f;
             const bool lower = y < 0.1f && y >= -0.9f && std::fabs(x - (y * 0.6f + 0.05f)) <= 0.22f;
             return upper || lower ? 1 : 0;
         }},
        {"flame",
         [](float x, float y) {
             if (Disc(x, y, 0, -0.35f, 0.25f)) return 2;
             // The tip is 0.55 wide to each side at y = -0.3, matching the disc's radius at its
             // widest, and narrows to a point at 0.9.
             const bool tip = y > -0.3f && y < 0.9f && std::fabs(x) <= 0.55f * (0.9f - y) / 1.2f;
             return Disc(x, y, 0, -0.3f, 0.55f) || tip ? 1 : 0;
         }},
        {"snow",
         [](float x, float y) {
             const float d = 0.12f;
             // 1.4 is about the square root of 2: |x - y| is that many times the distance to the
             // diagonal, so the slanted arms come out as thick as the straight ones.
             const bool arms = std::fabs(x) <= d || std::fabs(y) <= d || std::fabs(x - y) <= d * 1.4f ||
                               std::fabs(x + y) <= d * 1.4f;
             return arms && Disc(x, y, 0, 0, 0.9f) ? 1 : 0;
         }},
        {"battery",
         [](float x, float y) {
             if (Box(x, y + 0.25f, 0.35f, 0.3f)) return 2;
             return Box(x, y, 0.5f, 0.75f) || Box(x, y - 0.85f, 0.2f, 0.1f) ? 1 : 0;
         }},
        {"check",
         [](float x, float y) {
             if (Stroke(x, y, -0.45f, 0.0f, -0.12f, -0.35f, 0.13f) ||
                 Stroke(x, y, -0.12f, -0.35f, 0.5f, 0.38f, 0.13f))
                 return 2;
             return Disc(x, y, 0, 0, 0.85f) ? 1 : 0;
         }},
        {"lock",
         [](float x, float y) {
             if (Disc(x, y, 0, -0.3f, 0.12f) || Box(x, y + 0.5f, 0.05f, 0.15f)) return 2;  // the keyhole
             const float r = std::sqrt(x * x + (y - 0.2f) * (y - 0.2f));
             // The upper part of a ring around (0, 0.2); its legs stop at y = 0, inside the body,
             // which reaches up to 0.1.
             const bool shackle = y >= 0.0f && r >= 0.28f && r <= 0.45f;
             return shackle || Box(x, y + 0.35f, 0.62f, 0.45f) ? 1 : 0;
         }},
        {"arrow",
         [](float x, float y) {
             const bool head = y >= 0.0f && y <= 0.85f && std::fabs(x) <= 0.75f * (0.85f - y) / 0.85f;
             return head || Box(x, y + 0.45f, 0.22f, 0.45f) ? 1 : 0;
         }},
    };
    return shapes;
}

}  // namespace

std::shared_ptr<engine::Sprite> CatalogueIcon::Paint(std::string_view description) {
    const auto colon = description.find(':');
    if (colon == std::string_view::npos) return nullptr;
    const auto shape = Shapes().find(description.substr(0, colon));
    engine::Color color;
    // Without a known shape the colour isn't even parsed. Both faults give null, so the caller
    // can't tell them apart.
    if (shape == Shapes().end() || !engine::Color::TryParseHtml(description.substr(colon + 1), color)) return nullptr;
    const engine::Color shade{color.r * 0.65f, color.g * 0.65f, color.b * 0.65f, 1.0f};
    auto texture = std::make_shared<engine::Texture2D>(SIZE, SIZE);
    for (int py = 0; py < SIZE; ++py) {
        for (int px = 0; px < SIZE; ++px) {
            // Samples the pixel's centre, so column 0 lies at -1 + 1/SIZE. Since y grows with py,
            // row 0 is the bottom of the shape.
            const float x = (px + 0.5f) / SIZE * 2.0f - 1.0f, y = (py + 0.5f) / SIZE * 2.0f - 1.0f;
            const int part = shape->second(x, y);
            if (part == 0) continue;
            const engine::Color& c = part == 1 ? color : shade;
            // Four bytes per pixel, row after row. The colour's own alpha is ignored, as the
            // fourth byte is set to 255.
            std::uint8_t* p = &texture->pixels[4 * (py * SIZE + px)];
            p[0] = static_cast<std::uint8_t>(std::lround(c.r * 255.0f));
            p[1] = static_cast<std::uint8_t>(std::lround(c.g * 255.0f));
            p[2] = static_cast<std::uint8_t>(std::lround(c.b * 255.0f));
            p[3] = 255;
        }
    }
    texture->Apply();
    return engine::Sprite::Create(std::move(texture));
}
