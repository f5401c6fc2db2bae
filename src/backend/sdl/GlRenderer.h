#pragma once
#include <memory>
#include <string>

#include "backend/sdl/DepthOfFieldPass.h"
#include "backend/sdl/GlTarget.h"
#include "backend/sdl/GlTextures.h"
#include "backend/sdl/GuiPass.h"
#include "backend/sdl/RoomPass.h"
#include "backend/sdl/TextRasterizer.h"
#include "backend/sdl/TextTextures.h"
#include "platform/Screen.h"

namespace engine {

class Camera;
class FontLibrary;

// Draws a frame from the scene as it stands: the room through the main
// camera, its depth of field when the post-processing volume asks for one,
// and the canvases over it. Cameras with a target texture render into it
// on request (Camera::Render), read back into the texture's pixels.
// Needs a current OpenGL 3.3 core (or ES 3.0) context.
class GlRenderer {
public:
    explicit GlRenderer(FontLibrary& fonts);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Init(std::string& error);
    // Into the default framebuffer, `width` x `height` pixels.
    void DrawFrame(int width, int height);
    // Into `viewport` of the default framebuffer; nothing outside it is drawn.
    void DrawFrame(const Viewport& viewport);
    // The frame shown only in `view` of a `width` x `height` framebuffer; the
    // bars around it take the main camera's clear colour.
    void DrawFrame(int width, int height, const PixelRect& view);
    void RenderToTexture(Camera& camera);

    TextRasterizer& rasterizer() { return rasterizer_; }
    TextTextures& texts() { return texts_; }
    const RoomPass& room() const { return room_; }
    long frame() const { return frame_; }

private:
    // Fonts kept open between frames; more sizes are opened as labels need them.
    static constexpr std::size_t kOpenFonts = 32;

    FontLibrary& fonts_;
    TextRasterizer rasterizer_;
    GlTextures textures_;
    TextTextures texts_;
    RoomPass room_;
    DepthOfFieldPass dof_;
    GuiPass gui_;
    GlTarget roomTarget_, offscreen_;
    long frame_ = 0;
};

}  // namespace engine
