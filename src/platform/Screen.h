#pragma once

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels; origin bottom-left, y up
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// A rectangle of whole pixels; origin bottom-left, y up.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const PixelRect&) const = default;
};

// Unknown: neither a phone nor a desktop (a console, a TV box); widgets
// that depend on the kind of input may refuse to work there.
enum class DeviceType { Handheld, Desktop, Unknown };

// The screen as the game sees it, in pixels with the origin at the bottom
// left. The host sets it from its window (or, in tests, from a chosen phone).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The part of the screen not covered by a notch or a home indicator.
    static Rect safeArea();
    static DeviceType deviceType();

    static void SetSize(int width, int height, float dpi = 160.0f);
    // Insets in pixels from the top and the bottom edge (a simulated notch and home bar).
    static void SetInsets(float top, float bottom);
    static void SetDeviceType(DeviceType type);

    // The game is laid out for portrait phones from 9:16 to 9:21 (width to
    // height). The part of a `width` x `height` window the game is shown in:
    // the whole window when its shape lies in that range, else the centred
    // 9:16 rectangle as tall as a wider window, or the 9:21 one as wide as a
    // taller window.
    static PixelRect PortraitViewport(int width, int height);
    static constexpr float kWidestAspect = 9.0f / 16.0f, kNarrowestAspect = 9.0f / 21.0f;
};

}  // namespace engine
