/*
 * Presses the S key in a headless scene and inspects the PNG that lands in the in-memory view of
 * the host's files. The file name comes from the clock, so the fixture stops the clock from moving
 * with frames, and a test can work out the expected path before the key press. Further tests cover
 * name clashes, typing in a focused field, and captures that cannot succeed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "backend/headless/HeadlessHost.h"
#include "backend/headless/HeadlessScreenCapture.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/gui/InputField.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "services/ScreenshotCapture.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// PNG stores integers with the highest byte first: 00 00 02 00 reads as 512. The cast to an
// unsigned byte is needed because char may be signed, and a byte of 0x80 or more would then set
// all the higher bits. The caller must make sure that four bytes exist from `at`.
std::uint32_t BigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(s[at + i]);
    return v;
}

class ScreenshotTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    engine::Camera* camera = nullptr;
    ScreenshotCapture* capture = nullptr;

    void SetUp() override {
        engine::HeadlessScreenCapture::Install();
        // Otherwise the stamp could change between ExpectedPath and the capture, and the two names
        // would differ.
        host.advanceClockWithFrames = false;
        host.Load([this] {
            camera = GameObject::Create("ScreenshotCamera")->AddComponent<engine::Camera>();
            camera->clearColor = {1.0f, 0.0f, 0.0f, 1.0f};
            capture = GameObject::Create("Developer")->AddComponent<ScreenshotCapture>();
            capture->screenshotCamera = camera;
        });
        host.Step();
    }
    void TearDown() override { engine::ScreenCapture::Install(nullptr); }

    static std::string ExpectedPath() {
        return "/appdata/EditorData/Screenshot_" + engine::Clock::LocalStamp() + ".png";
    }
    int Screenshots() {
        int n = 0;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        for (auto& f : host.files().Files()) n += f.rfind("/appdata/EditorData/Screenshot_", 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(ScreenshotTest, TheSKeyWritesA512PixelPngNamedByTheLocalTime) {
    host.SetClock(1'800'000'123);
    const std::string path = ExpectedPath();
    host.KeyPress(engine::KeyCode::S);
    ASSERT_TRUE(host.files().Exists(path)) << path;
    EXPECT_TRUE(host.files().IsDirectory("/appdata/EditorData"));
    EXPECT_TRUE(host.Logged(LogLevel::Info, "Screenshot saved to: " + path));
    EXPECT_EQ(camera->targetTexture, nullptr);  // the camera draws to the screen again

    const std::string png = *host.files().ReadAll(path);
    // The 33 bytes are the 8-byte signature and the 25-byte IHDR chunk. Stopping here keeps the
    // fixed offsets below from reading past a short file.
    ASSERT_GT(png.size(), 33u + 16u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // Width and height follow the chunk type, at offsets 16 and 20.
    EXPECT_EQ(BigEndian(png, 16), 512u);
    EXPECT_EQ(BigEndian(png, 20), 512u);
    EXPECT_EQ(png[24], 8);  // bits per channel
    EXPECT_EQ(png[25], 6);  // RGBA
    // The first pixel of the stored image data is the camera's clear colour.
    const std::size_t pixel = 33 + 8 + 2 + 5 + 1;  // IDAT header, zlib header, block header, row filter
    EXPECT_EQ(png.substr(37, 4), "IDAT");
    // The length is given explicitly because the text contains zero bytes; without it the string
    // would end after the first byte.
    EXPECT_EQ(png.substr(pixel, 4), std::string("\xff\x00\x00\xff", 4));
}

TEST_F(ScreenshotTest, TwoShotsInOneSecondShareTheNameAndTheSecondReplacesTheFirst) {
    const std::string path = ExpectedPath();
    host.KeyPress(engine::KeyCode::S);
    host.KeyPress(engine::KeyCode::S);
    // Two writes but one file: the stamp has a resolution of one second.
    EXPECT_EQ(host.files().WriteCount(path), 2);
    EXPECT_EQ(Screenshots(), 1);
    host.SetClock(host.clock() + 1);
    host.KeyPress(engine::KeyCode::S);
    EXPECT_EQ(Screenshots(), 2);
}

TEST_F(ScreenshotTest, WhileAFieldHasTheFocusTheSKeyOnlyTypes) {
    auto* field = GameObject::Create("Feedback")->AddComponent<engine::InputField>();
    field->ActivateInputField();
    host.Step();
    // A keyboard sends the key and the text it types.
    engine::Input::KeyDown(engine::KeyCode::S);
    engine::Input::TextInput("s");
    host.Step();
    engine::Input::KeyUp(engine::KeyCode::S);
    host.Step();
    EXPECT_EQ(field->text(), "s");
    EXPECT_EQ(Screenshots(), 0);

    // The Return that ends the typing is no shortcut either; after it S is one again.
    engine::Input::KeyDown(engine::KeyCode::Return);
    host.Step();
    EXPECT_FALSE(field->isFocused());
    // The field has used up this key press, so other code polling the keyboard in this frame does
    // not see it.
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Return));
    engine::Input::KeyUp(engine::KeyCode::Return);
    host.KeyPress(engine::KeyCode::S);
    EXPECT_EQ(Screenshots(), 1);
}

TEST_F(ScreenshotTest, WithoutAnEncoderOrCameraNothingIsWrittenAndTheLogSaysSo) {
    const std::string path = ExpectedPath();
    // With no backend there is nothing to encode the image, and the failure must end in an error
    // line that names the path.
    engine::ScreenCapture::Install(nullptr);
    capture->TakeScreenshot();
    EXPECT_TRUE(host.Logged(LogLevel::Error, "Screenshot could not be saved to: " + path));
    capture->screenshotCamera = nullptr;
    capture->TakeScreenshot();
    EXPECT_TRUE(host.Logged(LogLevel::Warning, "Screenshot not taken: no camera is set"));
    EXPECT_EQ(Screenshots(), 0);
    EXPECT_FALSE(host.Logged(LogLevel::Info, "Screenshot saved to: " + path));
}

}  // namespace
