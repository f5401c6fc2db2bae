/*
 * Turns the collected canvas items into one list of textured triangles and draws it in item order
 * over what is already in the framebuffer. Draw gathers the items, AddImage and AddText append
 * geometry, and Begin starts a new batch where the texture or clip box changes. A label is
 * rendered to a texture once, found again by a packed key, and drawn as a single quad. Positions
 * are pixels from the viewport's bottom left, with y going up.
 */
#include "backend/sdl/GuiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "backend/sdl/GlTextures.h"
#include "backend/sdl/TextTextures.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/Prefs.h"
#include "platform/gui/Text.h"

namespace engine {
namespace {
// Maps pixels to clip space: in a view 1920 wide, x 0 goes to -1, 960 to 0 and 1920 to 1. The
// attribute locations must match those set up in Init.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aPremultiplied;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vPremultiplied;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPremultiplied = aPremultiplied;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Output is premultiplied. Images carry straight alpha and take the whole
// colour; labels arrive premultiplied with their colours baked in and take
// only the alpha.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vPremultiplied;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (vPremultiplied > 0.5) {
        fragColor = t * vColor.a;
    } else {
        vec4 c = t * vColor;
        fragColor = vec4(c.rgb * c.a, c.a);
    }
}
)";

constexpr float kPi = 3.14159265358979f;
}  // namespace

GuiPass::~GuiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool GuiPass::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment)) {
        error = "GUI shader: " + program_.error();
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the attribute layout together with the buffer bound at each
    // glVertexAttribPointer call, so the buffer has to be bound before them. Draw then only binds
    // the array again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, premultiplied)));
    glBindVertexArray(0);
    return true;
}

// Must be called before Quad or Triangle, which add to the last batch. The clip is widened to
// whole pixels: 10.2 to 20.5 becomes 10 to 21, a box 11 wide. Only the last batch is considered
// for reuse, because joining an earlier one would change which item lies on top.
void GuiPass::Begin(unsigned texture, const Rect& clip) {
    const int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
    const int x1 = static_cast<int>(std::ceil(clip.xMax())), y1 = static_cast<int>(std::ceil(clip.yMax()));
    const int box[4] = {x0, y0, x1 - x0, y1 - y0};
    if (!batches_.empty()) {
        const Batch& b = batches_.back();
        if (b.texture == texture && std::equal(box, box + 4, b.clip)) return;
    }
    batches_.push_back({texture, {box[0], box[1], box[2], box[3]}, static_cast<int>(vertices_.size()), 0});
}

void GuiPass::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& c,
                   bool premultiplied) {
    // Empty and inverted quads are dropped, such as the cells of a sliced image whose border is 0
    // on one side. Their batch may then stay empty.
    if (x1 <= x0 || y1 <= y0) return;
    const float pm = premultiplied ? 1.0f : 0.0f;
    const Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a, pm}, b{x1, y0, u1, v0, c.r, c.g, c.b, c.a, pm},
        d{x1, y1, u1, v1, c.r, c.g, c.b, c.a, pm}, e{x0, y1, u0, v1, c.r, c.g, c.b, c.a, pm};
    // The corners a, b, d, e go round the rectangle from the bottom left, and the diagonal a-d
    // splits it into two triangles.
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
    batches_.back().count += 6;
}

// Adds one triangle with straight alpha; the last value of the vertex is the premultiplied flag, 0
// here.
void GuiPass::Triangle(const float (*p)[2], const float (*uv)[2], const Color& c) {
    for (int i = 0; i < 3; ++i) vertices_.push_back({p[i][0], p[i][1], uv[i][0], uv[i][1], c.r, c.g, c.b, c.a, 0.0f});
    batches_.back().count += 3;
}

void GuiPass::AddImage(const Image& image, const CanvasItem& item) {
    const Color c = image.drawnColor();
    if (c.a <= 0.0f) return;
    const Rect& r = item.rect;
    const Texture2D* tex = image.sprite && image.sprite->texture ? image.sprite->texture.get() : nullptr;
    // Without a sprite texture Get returns the white one, so the image becomes a rectangle in its
    // plain colour.
    Begin(textures_.Get(tex ? image.sprite->texture : nullptr), item.clip);

    if (image.type == Image::Type::Sliced && tex && tex->width() > 0 && tex->height() > 0 &&
        image.sprite->border != glm::vec4(0.0f)) {
        const glm::vec4 bd = image.sprite->border;
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        // The border is in texture pixels, in the order left, bottom, right, top; the item's scale
        // turns it into screen pixels.
        float l = bd.x * item.scale.x, rr = bd.z * item.scale.x, b = bd.y * item.scale.y, t = bd.w * item.scale.y;
        // A rectangle smaller than its borders shrinks them evenly.
        if (l + rr > r.width && l + rr > 0.0f) {
            // With borders of 30 and 10 in a width of 20, k is 0.5 and they become 15 and 5, so
            // the cuts below never cross.
            const float k = r.width / (l + rr);
            l *= k;
            rr *= k;
        }
        if (b + t > r.height && b + t > 0.0f) {
            const float k = r.height / (b + t);
            b *= k;
            t *= k;
        }
        // Four cuts on each axis make nine cells. The texture cuts stay at the border whatever the
        // size on screen: a border of 8 in a texture 64 wide cuts at 0.125. The corners thus keep
        // their size while the edges and the middle stretch.
        const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
        const float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
        const float us[4] = {0.0f, bd.x / tw, 1.0f - bd.z / tw, 1.0f};
        const float vs[4] = {0.0f, bd.y / th, 1.0f - bd.w / th, 1.0f};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                Quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], c, false);
        return;
    }
    if (image.type != Image::Type::Filled) {
        Quad(r.x, r.y, r.xMax(), r.yMax(), 0, 0, 1, 1, c, false);
        return;
    }
    const float f = image.ClampedFill();
    if (f <= 0.0f) return;
    // Rectangle and texture are cut by the same share, so the picture is revealed rather than
    // squeezed. At a fill of 0.25 from the right, a width of 100 shows its last 25 pixels with u
    // from 0.75 to 1.
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right))
            Quad(r.xMax() - r.width * f, r.y, r.xMax(), r.yMax(), 1.0f - f, 0, 1, 1, c, false);
        else Quad(r.x, r.y, r.x + r.width * f, r.yMax(), 0, 0, f, 1, c, false);
        return;
    }
    // A full pie is the plain rectangle, so one quad replaces the fan.
    if (f >= 1.0f) {
        Quad(r.x, r.y, r.xMax(), r.yMax(), 0, 0, 1, 1, c, false);
        return;
    }
    // A pie in the image's own square: a fan from the centre through the
    // boundary points at the start, every corner passed and the end.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // Degrees run counterclockwise from the right, so origins 0 to 3 start at the bottom, right,
    // top and left. The clamp keeps other values inside the table.
    const float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
    const float dir = image.fillClockwise ? -1.0f : 1.0f;
    const float sweep = f * 360.0f;
    std::vector<float> angles{start};
    for (float a = 0.0f; a < sweep;) {
        // The next corner (at 45 + 90k degrees) in the direction of the sweep.
        const float at = start + dir * a;
        // The small offset moves a point that already lies on a corner on to the next one; without
        // it, rounding could give the same corner again and the loop would not advance. Half a
        // turn clockwise from the top (start 90, sweep 180) stops at 45, -45 and then -90, where
        // the sweep ends.
        const float k = dir > 0 ? std::floor((at - 45.0f) / 90.0f + 1e-4f) + 1.0f
                                : std::ceil((at - 45.0f) / 90.0f - 1e-4f) - 1.0f;
        const float corner = 45.0f + 90.0f * k;
        a = std::min(sweep, std::abs(corner - start));
        angles.push_back(start + dir * a);
    }
    auto point = [&](float degrees, float out[2], float uv[2]) {
        const float rad = degrees * kPi / 180.0f;
        const float dx = std::cos(rad), dy = std::sin(rad);
        // Stretches the direction until its longer part is 0.5, which puts the point on the edge
        // of the unit square. At 45 degrees both parts become 0.5 and the point is the corner (1,
        // 1). The rectangle's size is applied afterwards, so corners stay corners in a wide image
        // too.
        const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
        uv[0] = 0.5f + dx * t;
        uv[1] = 0.5f + dy * t;
        out[0] = r.x + uv[0] * r.width;
        out[1] = r.y + uv[1] * r.height;
    };
    const float center[2] = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Each neighbouring pair of angles makes one triangle with the centre. The half turn above has
    // four angles and so three triangles.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        float p[3][2] = {{center[0], center[1]}}, uv[3][2] = {{0.5f, 0.5f}};
        point(angles[i], p[1], uv[1]);
        point(angles[i + 1], p[2], uv[2]);
        Triangle(p, uv, c);
    }
}

// Translates a label's settings into a request in screen pixels. Sizes are rounded and kept at 1
// or more, so a small scale cannot bring them to 0. Whatever this reads must also go into
// LabelKey, or a change to it would go on showing the old texture.
TextRequest GuiPass::RequestFor(const Text& text, const CanvasItem& item, const std::string& uiLanguage) {
    TextRequest q;
    const Color drawn = text.drawnColor();
    // The alpha is left out and applied when the quad is drawn, so a fading label keeps using the
    // same texture.
    const Color base(drawn.r, drawn.g, drawn.b, 1.0f);
    const bool bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
    const bool italic = text.fontStyle == FontStyle::Italic || text.fontStyle == FontStyle::BoldAndItalic;
    if (text.supportRichText) q.runs = Text::ParseRichText(text.text, base, bold, italic);
    else if (!text.text.empty()) q.runs = {TextRun{text.text, base, bold, italic}};
    q.language = text.language.empty() ? uiLanguage : text.language;
    const float scale = item.scale.y;
    const Rect& r = item.rect;
    q.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    if (text.horizontalOverflow == HorizontalWrapMode::Wrap)
        q.wrapWidth = std::max(1, static_cast<int>(std::lround(r.width)));
    if (text.verticalOverflow == VerticalWrapMode::Truncate)
        q.maxHeight = std::max(1, static_cast<int>(std::lround(r.height)));
    if (text.resizeTextForBestFit) {
        q.bestFit = true;
        q.minSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.resizeTextMinSize) * scale)));
        q.maxSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.resizeTextMaxSize) * scale)));
        q.fitWidth = std::max(1, static_cast<int>(std::lround(r.width)));
        q.fitHeight = std::max(1, static_cast<int>(std::lround(r.height)));
    }
    // Alignment counts through three columns in each of three rows: 5 is column 2, row 1. The row
    // is not part of the request, since it only moves the finished label; AddText handles it.
    const int column = static_cast<int>(text.alignment) % 3;
    q.align = column == 0   ? TextRequest::Align::Start
              : column == 1 ? TextRequest::Align::Center
                            : TextRequest::Align::Right;
    q.lineSpacing = text.lineSpacing;
    return q;
}

void GuiPass::LabelKey(const Text& text, const CanvasItem& item, const std::string& language, std::string& key) {
    // Everything RequestFor reads, packed: equal keys make equal requests.
    struct Packed {
        float r, g, b, scale, width, height, lineSpacing;
        int fontSize, minSize, maxSize, style, alignment, flags;
    } p{};
    const Color c = text.drawnColor();
    p.r = c.r;
    p.g = c.g;
    p.b = c.b;
    p.scale = item.scale.y;
    // The rectangle counts only when the layout depends on it. Otherwise it is 0, so resizing the
    // box of a label that neither wraps nor fits its text keeps the cached texture.
    p.width = text.horizontalOverflow == HorizontalWrapMode::Wrap || text.resizeTextForBestFit ? item.rect.width
                                                                                               : 0.0f;
    p.height = text.verticalOverflow == VerticalWrapMode::Truncate || text.resizeTextForBestFit ? item.rect.height
                                                                                                : 0.0f;
    p.lineSpacing = text.lineSpacing;
    p.fontSize = text.fontSize;
    p.minSize = text.resizeTextForBestFit ? text.resizeTextMinSize : 0;
    p.maxSize = text.resizeTextForBestFit ? text.resizeTextMaxSize : 0;
    p.style = static_cast<int>(text.fontStyle);
    p.alignment = static_cast<int>(text.alignment) % 3;
    // One bit per choice: rich text with wrapping gives 1 + 4 = 5.
    p.flags = (text.supportRichText ? 1 : 0) | (text.resizeTextForBestFit ? 2 : 0) |
              (text.horizontalOverflow == HorizontalWrapMode::Wrap ? 4 : 0) |
              (text.verticalOverflow == VerticalWrapMode::Truncate ? 8 : 0);
    key.assign(text.text);
    // The zero byte separates text and language, so that moving letters from one to the other
    // cannot produce the same key.
    key.push_back('\0');
    key.append(language);
    key.push_back('\0');
    // The raw bytes are compared, so every field needs a defined value; p{} sets them to 0 first.
    key.append(reinterpret_cast<const char*>(&p), sizeof p);
}

void GuiPass::AddText(const Text& text, const CanvasItem& item, const std::string& uiLanguage, long frame) {
    const float alpha = text.drawnColor().a;
    if (alpha <= 0.0f || text.text.empty()) return;
    const std::string& language = text.language.empty() ? uiLanguage : text.language;
    LabelKey(text, item, language, key_);
    const bool caret = caretField_ && caretField_->textComponent.Get() == &text && caretField_->caretVisible();
    const TextTextures::Entry* e = texts_.Find(key_, frame);
    TextRequest q;
    // Parsing the text is the costly part, so the request is built only for a label not yet cached
    // or for the caret, whose position is worked out from the same request.
    if (!e || caret) q = RequestFor(text, item, uiLanguage);
    if (!e) {
        if (q.runs.empty()) return;
        e = texts_.Get(key_, q, frame);
    }
    if (!e || !e->id) return;
    const Rect& r = item.rect;
    const int row = static_cast<int>(text.alignment) / 3;
    // The box's share of the free width goes to its left: a box 80 wide in 200 with a share of 0.5
    // starts 60 in.
    const float bx = r.x + (r.width - static_cast<float>(e->boxWidth)) * e->boxShare;
    // The top edge of the text box, with y going up. For a box 40 high in a rectangle from 0 to
    // 100 it is 100 in the top row, 70 in the middle and 40 at the bottom.
    const float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + e->boxHeight) * 0.5f : r.y + e->boxHeight;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const float x0 = std::round(bx), y1 = std::round(top) + static_cast<float>(e->boxTop);
    Begin(e->id, item.clip);
    // The bottom edge takes v1 and the top edge v0, because the label's v runs downwards. The
    // colour is white since the shader uses only its alpha for labels.
    Quad(x0, y1 - static_cast<float>(e->height), x0 + static_cast<float>(e->width), y1, e->u0, e->v1, e->u1, e->v0,
         Color(1, 1, 1, alpha), true);

    if (caret) {
        const auto caret = texts_.rasterizer().CaretAt(q, caretField_->DisplayCaret());
        // Two canvas units wide, but at least one pixel so that it does not vanish at small
        // scales. Half the width, rounded down, is then taken off to centre it: a width of 3
        // starts 1 pixel to the left.
        const float w = std::max(1.0f, std::round(2.0f * item.scale.x));
        const float cx = x0 + static_cast<float>(caret.x) - std::floor(w * 0.5f);
        const float cy = std::round(top) - static_cast<float>(caret.top);
        // The caret uses the white texture and so gets its own batch, which comes after the
        // label's and lies on top.
        Begin(textures_.White(), item.clip);
        Quad(cx, cy - static_cast<float>(caret.height), cx + w, cy, 0, 0, 1, 1, text.drawnColor(), false);
    }
}

void GuiPass::Draw(const Viewport& viewport, long frame) {
    items_.clear();
    vertices_.clear();
    batches_.clear();
    Canvas::Collect(items_);
    if (items_.empty()) return;
    const std::string uiLanguage = Prefs::GetString(engine::Prefs::LANGUAGE_KEY);
    // Looked up anew each frame, so no pointer to a destroyed field is carried over. It is set
    // only while the selected object has a focused input field.
    caretField_ = nullptr;
    if (EventSystem::current)
        if (GameObject* selected = EventSystem::current->currentSelectedGameObject())
            if (auto* field = selected->GetComponent<InputField>(); field && field->isFocused()) caretField_ = field;
    for (const CanvasItem& item : items_) {
        // A fully clipped item is skipped before its label is looked up or rendered.
        if (item.clip.width <= 0.0f || item.clip.height <= 0.0f) continue;
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) AddImage(*image, item);
        else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) AddText(*text, item, uiLanguage, frame);
    }
    if (vertices_.empty()) return;

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Items overlap purely by drawing order, so the depth test is off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader has already multiplied colour by alpha, so the source factor is ONE; multiplying
    // by alpha again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(viewport.width), static_cast<float>(viewport.height));
    glUniform1i(program_.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertices of the whole frame go up in one call, and the batches then draw ranges of them.
    // Uploading anew replaces the storage, so the buffer grows as needed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Batch& b : batches_) {
        if (b.count == 0) continue;
        // Clip boxes are relative to the viewport, but glScissor counts from the framebuffer's
        // corner, so the viewport's offset is added.
        glScissor(viewport.x + b.clip[0], viewport.y + b.clip[1], b.clip[2], b.clip[3]);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
    // The scissor test also limits glClear, so leaving it on would cut later clears down to the
    // last batch's box.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
