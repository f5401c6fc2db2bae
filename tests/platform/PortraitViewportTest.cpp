// Where in a window of any shape the portrait game is shown.
#include <gtest/gtest.h>

#include "platform/Screen.h"

namespace {
using engine::PixelRect;
using engine::Screen;

TEST(PortraitViewportTest, WindowsOutsideNineBySixteenToNineByTwentyOneGetBars) {
    const struct {
        int w, h;
        PixelRect view;
    } cases[] = {
        {1100, 700, {353, 0, 394, 700}},                                     // wider than 9:16: bars at the sides
        {700, 700, {153, 0, 394, 700}},  {2340, 1080, {866, 0, 608, 1080}},  // a phone turned sideways
        {540, 960, {0, 0, 540, 960}},                                        // 9:16 itself
        {540, 1170, {0, 0, 540, 1170}},  {900, 2100, {0, 0, 900, 2100}},     // 9:21 itself
        {300, 800, {0, 50, 300, 700}},                                       // taller than 9:21: bars above and below
        {1, 1000, {0, 499, 1, 2}},       {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const PixelRect v = Screen::PortraitViewport(c.w, c.h);
        EXPECT_EQ(v, c.view) << c.w << "x" << c.h << ": " << v.x << "," << v.y << " " << v.width << "x" << v.height;
    }
}

}  // namespace
