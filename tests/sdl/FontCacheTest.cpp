// The open fonts kept between frames: trimming closes the least recently
// used sizes and keeps the ones in use, and text still renders afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/TextRasterizer.h"

namespace qhtest {
namespace {

using namespace engine;

TEST(FontCacheTest, TrimmingKeepsTheFontsUsedLastAndClosesTheRest) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(error)) << error;
    std::vector<TTF_Font*> opened;
    for (int size = 10; size < 30; ++size) opened.push_back(fonts.Font(0, size, false));
    // Using the first size again makes it recent; sizes 11 to 14 are now the oldest.
    EXPECT_EQ(fonts.Font(0, 10, false), opened[0]);
    const std::size_t open = fonts.openFonts();
    fonts.Trim(open - 4);
    EXPECT_EQ(fonts.openFonts(), open - 4);
    // The kept fonts come back as they were, without opening anything.
    EXPECT_EQ(fonts.Font(0, 10, false), opened[0]);
    for (int size = 15; size < 30; ++size) EXPECT_EQ(fonts.Font(0, size, false), opened[size - 10]) << size;
    EXPECT_EQ(fonts.openFonts(), open - 4);

    // A closed size opens again, and a label renders with it.
    fonts.Trim(0);
    EXPECT_EQ(fonts.openFonts(), 0u);
    TextRasterizer rasterizer(fonts);
    TextRequest q;
    q.runs = {TextRun{"Upgrade", Color::white(), false, false}};
    q.language = "English";
    q.pixelSize = 12;
    const TextBitmap b = rasterizer.Render(q);
    EXPECT_GT(b.width, 0);
    EXPECT_GT(fonts.openFonts(), 0u);
}

}  // namespace
}  // namespace qhtest
