#include "platform/Screen.h"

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

}  // namespace engine
