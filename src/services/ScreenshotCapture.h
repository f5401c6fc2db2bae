#pragma once
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

// The developer screenshot: the S key writes a 512 × 512 PNG of a chosen
// camera into "EditorData" in the application's data folder.
class ScreenshotCapture : public engine::Behaviour<ScreenshotCapture> {
public:
    static constexpr int SCREENSHOT_SIZE = 512;

    engine::Ref<engine::Camera> screenshotCamera;

    void TakeScreenshot();
    void Update() override;
};
