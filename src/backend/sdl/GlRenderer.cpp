#include "backend/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include "platform/render/Camera.h"
#include "platform/render/PostProcessVolume.h"

namespace engine {

GlRenderer::GlRenderer(FontLibrary& fonts)
    : rasterizer_(fonts), texts_(rasterizer_), room_(textures_), gui_(textures_, texts_) {}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(std::string& error) {
    return room_.Init(error) && dof_.Init(error) && gui_.Init(error);
}

void GlRenderer::DrawFrame(int width, int height) {
    ++frame_;
    if (Camera* camera = Camera::main()) {
        const PostProcessVolume* volume = PostProcessVolume::Current();
        if (volume && DepthOfFieldPass::Active(volume->depthOfField) && roomTarget_.Ensure(width, height, true)) {
            roomTarget_.Bind();
            room_.Draw(*camera, width, height);
            dof_.Apply(roomTarget_, *camera, volume->depthOfField, frameBuffer_);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
            room_.Draw(*camera, width, height);
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    gui_.Draw(width, height, frame_);
    texts_.EndFrame(frame_);
    if (frame_ % 600 == 0) {
        textures_.Collect();
        room_.Collect();
    }
}

void GlRenderer::DrawFrame(int width, int height, const PixelRect& view) {
    if (view == PixelRect{0, 0, width, height} || !viewTarget_.Ensure(view.width, view.height, true)) {
        DrawFrame(width, height);
        return;
    }
    frameBuffer_ = viewTarget_.framebuffer();
    DrawFrame(view.width, view.height);
    frameBuffer_ = 0;

    const Camera* camera = Camera::main();
    const Color bars = camera ? camera->clearColor : Color{0.0f, 0.0f, 0.0f, 1.0f};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(bars.r, bars.g, bars.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, viewTarget_.framebuffer());
    glBlitFramebuffer(0, 0, view.width, view.height, view.x, view.y, view.x + view.width, view.y + view.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::RenderToTexture(Camera& camera) {
    const auto& target = camera.targetTexture;
    if (!target || target->width() <= 0 || target->height() <= 0) return;
    const int w = target->width(), h = target->height();
    if (!offscreen_.Ensure(w, h, true)) return;
    offscreen_.Bind();
    room_.Draw(camera, w, h);
    auto& pixels = target->pixels();
    pixels.resize(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
