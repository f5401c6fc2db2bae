#pragma once
#include <string>
#include <vector>

#include "backend/sdl/GlProgram.h"
#include "backend/sdl/GlTarget.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Color.h"

namespace engine {

class GlTextures;
class Image;
class InputField;
class Text;
class TextTextures;
struct TextRequest;

// Draws the canvases over the room: images (plain, 9-slice, filled in a bar
// or a pie), labels and the caret of the focused input field, each clipped
// to its item's clip rectangle, in the order Canvas::Collect gives.
// Everything goes into one vertex stream per frame; neighbouring items with
// the same texture and clip share a draw.
class GuiPass {
public:
    GuiPass(GlTextures& textures, TextTextures& texts) : textures_(textures), texts_(texts) {}
    ~GuiPass();
    GuiPass(const GuiPass&) = delete;
    GuiPass& operator=(const GuiPass&) = delete;

    bool Init(std::string& error);
    // Into `viewport` of the bound framebuffer; canvas pixel (0, 0) is its bottom-left corner.
    void Draw(const Viewport& viewport, long frame);

    // The request a label makes for its item, for the text cache.
    static TextRequest RequestFor(const Text& text, const CanvasItem& item, const std::string& uiLanguage);
    // The cache key of a label: its text and every setting RequestFor reads.
    static void LabelKey(const Text& text, const CanvasItem& item, const std::string& language, std::string& key);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, premultiplied;
    };
    struct Batch {
        unsigned texture;
        int clip[4];
        int first, count;
    };
    void AddImage(const Image& image, const CanvasItem& item);
    void AddText(const Text& text, const CanvasItem& item, const std::string& uiLanguage, long frame);
    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& c,
              bool premultiplied);
    void Triangle(const float (*p)[2], const float (*uv)[2], const Color& c);
    void Begin(unsigned texture, const Rect& clip);

    GlTextures& textures_;
    TextTextures& texts_;
    GlProgram program_;
    unsigned vao_ = 0, vbo_ = 0;
    std::vector<CanvasItem> items_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    const InputField* caretField_ = nullptr;
    std::string key_;  // reused for every label's cache key  // the focused field, whose caret is drawn
};

}  // namespace engine
