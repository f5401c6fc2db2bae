// The window host's picture service, which the game's screenshot key writes with.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/ScreenCapture.h"
#include "platform/Texture.h"
#include "sdl/SdlTestSupport.h"

namespace qhtest {
namespace {

TEST(SdlScreenCapture, EncodesThePicturesOfTheGameAsPngTopRowFirst) {
    SceneHost h(270, 585);
    ASSERT_TRUE(h.Open()) << h.host->error();
    // A 2 x 2 picture: its top row (stored last) red, its bottom row blue.
    Texture2D picture(2, 2);
    for (int i = 0; i < 4; ++i) {
        const bool top = i >= 2;
        picture.pixels[4 * i + 0] = top ? 255 : 0;
        picture.pixels[4 * i + 2] = top ? 0 : 255;
        picture.pixels[4 * i + 3] = 255;
    }
    const std::string png = ScreenCapture::Current().EncodePng(picture);
    ASSERT_FALSE(png.empty());
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(decoded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(rgba, nullptr);
    const auto* first = static_cast<const Uint8*>(rgba->pixels);
    EXPECT_EQ(rgba->w, 2);
    EXPECT_EQ(first[0], 255);  // the PNG's first row is the top, red
    EXPECT_EQ(first[2], 0);
    SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace qhtest
