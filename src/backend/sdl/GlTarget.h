#pragma once

namespace engine {

// A rectangle of a framebuffer in pixels, origin at the bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

// An off-screen framebuffer: an RGBA8 colour texture and, when asked for, a
// depth texture (24 bits) that later passes can read.
class GlTarget {
public:
    GlTarget() = default;
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    // (Re)creates the buffers when the size changes; false if incomplete.
    bool Ensure(int width, int height, bool depth);
    void Bind() const;

    unsigned framebuffer() const { return fbo_; }
    unsigned color() const { return color_; }
    unsigned depth() const { return depth_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool hasDepth_ = false;
};

}  // namespace engine
