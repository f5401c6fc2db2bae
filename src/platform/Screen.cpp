/*
 * Stores the screen's size, density, insets and device type as the host last set them, and derives
 * the safe area from them on each call. PortraitViewport uses none of that state: it works only on
 * the window size it is given.
 */
#include "platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct ScreenState {
    int width = 1080, height = 2340;
    float dpi = 160.0f;
    float insetTop = 0.0f, insetBottom = 0.0f;
    DeviceType device = DeviceType::Handheld;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
DeviceType Screen::deviceType() { return State().device; }

Rect Screen::safeArea() {
    const auto& s = State();
    // With y up, the bottom inset moves the origin and both insets reduce the height: 1080 x 2340
    // with insets 100 and 60 gives y 60, height 2180.
    return {0.0f, s.insetBottom, static_cast<float>(s.width),
            static_cast<float>(s.height) - s.insetTop - s.insetBottom};
}

void Screen::SetSize(int width, int height, float dpi) {
    auto& s = State();
    s.width = width;
    s.height = height;
    s.dpi = dpi;
}

void Screen::SetInsets(float top, float bottom) {
    State().insetTop = top;
    State().insetBottom = bottom;
}

void Screen::SetDeviceType(DeviceType type) { State().device = type; }

PixelRect Screen::PortraitViewport(int width, int height) {
    // Handled first because a zero height would divide by zero below; negative sizes become 0.
    if (width <= 0 || height <= 0) return {0, 0, std::max(width, 0), std::max(height, 0)};
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (aspect > kWidestAspect) {
        // A 1920 x 1080 window gives 607.5, rounded to 608, placed at x = 656.
        const int w = std::clamp(static_cast<int>(std::lround(height * kWidestAspect)), 1, width);
        return {(width - w) / 2, 0, w, height};
    }
    if (aspect < kNarrowestAspect) {
        // A 1080 x 2640 window gives a height of 2520, with 60 pixels left below and above.
        const int h = std::clamp(static_cast<int>(std::lround(width / kNarrowestAspect)), 1, height);
        return {0, (height - h) / 2, width, h};
    }
    return {0, 0, width, height};
}

}  // namespace engine
