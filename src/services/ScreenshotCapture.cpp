/*
 * Renders the chosen camera once into a temporary square texture, reads the pixels back and stores
 * them as a time-stamped PNG. A missing camera or a failed save ends in a log message.
 */
#include "services/ScreenshotCapture.h"

#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ScreenCapture.h"
#include "platform/Storage.h"
#include "platform/Texture.h"
#include "platform/render/RenderTexture.h"

void ScreenshotCapture::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::S)) TakeScreenshot();
}

void ScreenshotCapture::TakeScreenshot() {
    if (!screenshotCamera) {
        engine::Log::Warning("Screenshot not taken: no camera is set");
        return;
    }
    // Declared outside the block because the encoder needs it after the block has dropped its hold
    // on the render target.
    engine::Texture2D picture(SCREENSHOT_SIZE, SCREENSHOT_SIZE);
    {
        auto target = std::make_shared<engine::RenderTexture>(SCREENSHOT_SIZE, SCREENSHOT_SIZE);
        auto previous = screenshotCamera->targetTexture;
        screenshotCamera->targetTexture = target;
        screenshotCamera->Render();
        target->ReadPixels(picture);
        // Put back so that the camera's later frames go where they went before.
        screenshotCamera->targetTexture = previous;
    }

    engine::FileSystem& files = engine::Storage::Files();
    const std::string folder = engine::Storage::DataPath() + "/EditorData";
    if (!files.IsDirectory(folder)) files.CreateDirectories(folder);
    const std::string path = folder + "/Screenshot_" + engine::Clock::LocalStamp() + ".png";
    const std::string png = engine::ScreenCapture::Current().EncodePng(picture);
    // Empty encoder output counts as a failure and is tested first, so no empty file is written.
    if (png.empty() || !files.WriteAll(path, png)) {
        engine::Log::Error("Screenshot could not be saved to: " + path);
        return;
    }
    engine::Log::Info("Screenshot saved to: " + path);
}
