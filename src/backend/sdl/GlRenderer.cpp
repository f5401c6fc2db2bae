/*
 * Runs the passes of a frame in order: the room, depth of field where it would show, then the
 * canvases on top. Afterwards it trims the caches. When the blur applies, the room goes to an
 * off-screen target first and the blur pass writes the result to the window; otherwise the room is
 * drawn there directly. RenderToTexture uses a separate target and copies the pixels back to
 * memory.
 */
#include "backend/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "backend/sdl/FontLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessVolume.h"

namespace engine {
namespace {
// A closed font frees megabytes in many small blocks, which the C library
// keeps for later unless asked to return them.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace

// Members are built in the order the class declares them, so the rasteriser and texture caches
// must stay declared before the passes that take references to them.
GlRenderer::GlRenderer(FontLibrary& fonts)
    : fonts_(fonts), rasterizer_(fonts), texts_(rasterizer_), room_(textures_), gui_(textures_, texts_) {}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(std::string& error) { return room_.Init(error) && dof_.Init(error) && gui_.Init(error); }

void GlRenderer::DrawFrame(int width, int height) { DrawFrame(Viewport{0, 0, width, height}); }

void GlRenderer::DrawFrame(const Viewport& viewport) {
    ++frame_;
    const int width = viewport.width, height = viewport.height;
    if (Camera* camera = Camera::main()) {
        const PostProcessVolume* volume = PostProcessVolume::Current();
        // The target is made only once the blur is known to be visible. If it cannot be made, the
        // room is still drawn, just without blur.
        if (volume && DepthOfFieldPass::Visible(volume->depthOfField, *camera, height) &&
            roomTarget_.Ensure(width, height, true)) {
            roomTarget_.Bind();
            room_.Draw(*camera, Viewport{0, 0, width, height});
            dof_.Apply(roomTarget_, *camera, volume->depthOfField, 0, viewport);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            room_.Draw(*camera, viewport);
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(viewport.x, viewport.y, width, height);
        // glClear ignores the viewport, so the scissor box is what keeps the area outside it
        // untouched.
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    gui_.Draw(viewport, frame_);
    texts_.EndFrame(frame_);
    // Trimming makes font pointers stale, so it waits until the labels of this frame are done.
    if (fonts_.Trim(kOpenFonts) > 0) GiveBackFreedMemory();
    // Looking for dead images walks the whole cache, so it runs once in 600 frames, about every
    // ten seconds at 60 frames a second.
    if (frame_ % 600 == 0) {
        textures_.Collect();
        room_.Collect();
    }
}

void GlRenderer::DrawFrame(int width, int height, const PixelRect& view) {
    if (!(view == PixelRect{0, 0, width, height})) {
        // The bars: the whole window in the room's clear colour, then the
        // frame inside its viewport only.
        const Camera* camera = Camera::main();
        const Color bars = camera ? camera->clearColor : Color{0.0f, 0.0f, 0.0f, 1.0f};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A scissor box left on would keep the clear from reaching the bars.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
        glClearColor(bars.r, bars.g, bars.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawFrame(Viewport{view.x, view.y, view.width, view.height});
}

void GlRenderer::RenderToTexture(Camera& camera) {
    const auto& target = camera.targetTexture;
    if (!target || target->width() <= 0 || target->height() <= 0) return;
    const int w = target->width(), h = target->height();
    if (!offscreen_.Ensure(w, h, true)) return;
    offscreen_.Bind();
    room_.Draw(camera, Viewport{0, 0, w, h}, RoomPass::Reuse::None);
    auto& pixels = target->pixels();
    // Four bytes a pixel; the cast comes first so that the product is computed in size_t rather
    // than int. glReadPixels fills the rows from the bottom up.
    pixels.resize(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
