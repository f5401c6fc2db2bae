// Runs the game's program for 300 frames and looks at its screenshot.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

std::string OutDir() {
    const char* dir = std::getenv("QH_APP_TEST_OUT");
    return dir ? dir : ".";
}

TEST(App, RunsAndDrawsTheRoom) {
    const std::string out = OutDir() + "/out.png";
    const std::string data = OutDir() + "/data";
    std::filesystem::remove(out);
    std::filesystem::remove_all(data);
    // In the sanitizer build the window's sound and GL plugins are unloaded at
    // exit, leaving leak reports that point into no module at all; the game's
    // own code runs under the leak checker in the end-to-end and window tests.
#if defined(__SANITIZE_ADDRESS__)
    const std::string sanitizer = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";
#else
    const std::string sanitizer;
#endif
    const std::string command = sanitizer + "QUERNHOLD_DATA_DIR='" + data + "' '" + QH_GAME_BINARY +
                                "' --frames 300 --screenshot '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    SDL_Surface* loaded = IMG_Load(out.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->w, image->h / 4);

    // The room's band, between the top buttons and the bottom tabs: many
    // colours (racks, walls, lamps), not one flat fill.
    std::set<std::uint32_t> colours;
    const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
    for (int y = image->h * 3 / 10; y < image->h * 8 / 10; y += 3)
        for (int x = 0; x < image->w; x += 3) {
            const std::uint8_t* p = pixels + y * image->pitch + 4 * x;
            colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    SDL_FreeSurface(image);
    EXPECT_GE(colours.size(), 12u);
}

}  // namespace
