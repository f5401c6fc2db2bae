/*
 * Builds the scene's panels, cards, labels, buttons and popups in code, from textures that are
 * also computed here. RoundedTexture and ShapeSprite work out alpha pixel by pixel. RoundedSprite,
 * DiscSprite and RingSprite each keep one white result in a function static, so images share it
 * and differ only in their tint. Box and Fill create and place the objects, helpers such as Card
 * and Label add one component to an existing object, and PillButton, Coin and Popup are assembled
 * from both kinds.
 */
#include "content/UiKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/Texture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "text/TextTranslator.h"
#include "ui/ButtonSound.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;

namespace panel_kit {

namespace {

// Coverage of a rounded rectangle of half-size `half` and corner `radius`
// at the point (x, y) from its centre, smoothed over a pixel so the edges do
// not stair-step.
float RoundedCoverage(float x, float y, float half, float radius) {
    // These measure how far the point lies beyond the straight part of each side. With half 48 and
    // radius 36 the straight part ends 12 from the centre, so x = 48 gives px = 36.
    const float px = std::abs(x) - (half - radius);
    const float py = std::abs(y) - (half - radius);
    // Signed distance to the outline: negative inside, 0 on the edge, positive outside. The hypot
    // term rounds the corners, and the min term supplies the depth when the point is inside the
    // inner square.
    const float outside =
        std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f) - radius;
    // A point on the edge gets 0.5, and the alpha runs from 1 to 0 between half a pixel inside and
    // half a pixel outside.
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

}  // namespace

// Every pixel carries the plain colour, even where alpha is 0, and only the alpha draws the shape.
// Each call computes a new texture, so a look used often belongs in a static, as in RoundedSprite.
std::shared_ptr<engine::Texture2D> RoundedTexture(int size, float radius, Color color, float ring) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half pixel samples at pixel centres and keeps the shape symmetric: at size 96
            // the columns run from -47.5 to 47.5.
            const float cx = static_cast<float>(x) + 0.5f - half, cy = static_cast<float>(y) + 0.5f - half;
            float alpha = RoundedCoverage(cx, cy, half, radius);
            // Taking `ring` off both the half-size and the radius keeps the rim equally wide round
            // the corners. The radius stops at 0 when the ring is wider than it.
            if (ring > 0.0f) alpha -= RoundedCoverage(cx, cy, half - ring, std::max(radius - ring, 0.0f));
            std::uint8_t* p = &texture->pixels[4 * (y * size + x)];
            p[0] = static_cast<std::uint8_t>(std::lround(color.r * 255.0f));
            p[1] = static_cast<std::uint8_t>(std::lround(color.g * 255.0f));
            p[2] = static_cast<std::uint8_t>(std::lround(color.b * 255.0f));
            p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * color.a * 255.0f));
        }
    texture->Apply();
    return texture;
}

// The 40 pixel border is wider than the 36 pixel radius, so the whole curve lies in the part that
// slicing does not stretch. That leaves 96 - 80 = 16 pixels in the middle to stretch. All callers
// get the same sprite, so tint the image and leave the sprite alone.
std::shared_ptr<engine::Sprite> RoundedSprite() {
    static const auto sprite = engine::Sprite::Create(RoundedTexture(96, 36.0f), glm::vec4(40.0f));
    return sprite;
}

std::shared_ptr<engine::Sprite> DiscSprite() {
    static const auto sprite = engine::Sprite::Create(RoundedTexture(128, 64.0f));
    return sprite;
}

// The hole has half-size 54 and radius 54, so it is a disc too and the rim is 10 pixels wide all
// round.
std::shared_ptr<engine::Sprite> RingSprite() {
    static const auto sprite = engine::Sprite::Create(RoundedTexture(128, 64.0f, Color::white(), 10.0f));
    return sprite;
}

// Calls `inside` 16 times for each pixel, 65536 times at size 64, and keeps no result, so callers
// should hold on to the sprite.
std::shared_ptr<engine::Sprite> ShapeSprite(int size, const Shape& inside) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const float n = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f) / n,
                                   (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f) / n)
                                ? 1
                                : 0;
            std::uint8_t* p = &texture->pixels[4 * (y * size + x)];
            p[0] = p[1] = p[2] = 255;
            // The product comes before the integer division: 16 hits give 255, 8 give 127 and 0
            // give 0.
            p[3] = static_cast<std::uint8_t>(hits * 255 / 16);
        }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

GameObject* Box(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size, glm::vec2 anchor,
                glm::vec2 pivot) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the element's
    // actual size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return o;
}

GameObject* Fill(const std::string& name, GameObject* parent, glm::vec2 min, glm::vec2 max) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin(min);
    // The offset is measured from the parent's top-right corner, so an inset of 10 has to become
    // -10 to point inwards.
    rect->SetOffsetMax(-max);
    return o;
}

Image* Card(GameObject* o, Color color) {
    auto* image = o->AddComponent<Image>();
    image->sprite = RoundedSprite();
    // Without slicing the corners would stretch with the rectangle.
    image->type = Image::Type::Sliced;
    image->color = color;
    return image;
}

Image* Panel(GameObject* o, Color color) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    return image;
}

// Adding 4 before dividing by 5 rounds the 60% up: 46 gives 142 / 5 = 28. The floor of 1 matters
// for a size of 0, which would otherwise give 0.
int ReadableMinSize(int fontSize) { return std::max(1, (fontSize * 3 + 4) / 5); }
Image* Picture(GameObject* o, const std::shared_ptr<engine::Sprite>& sprite, Color color) {
    auto* image = o->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

Text* Label(GameObject* o, int fontSize, engine::TextAnchor alignment, Color color, engine::FontStyle style) {
    auto* text = o->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    text->fontStyle = style;
    // The longest translations shrink to their rectangle instead of being cut.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = ReadableMinSize(fontSize);
    text->resizeTextMaxSize = fontSize;
    // The words do not take the tap, so it reaches the button they lie on.
    text->raycastTarget = false;
    return text;
}

Text* CentredLabel(GameObject* o, const std::string& words, int fontSize, Color color, engine::FontStyle style) {
    Text* text = Label(o, fontSize, engine::TextAnchor::MiddleCenter, color, style);
    text->text = words;
    return text;
}

// The words go into the text before the translator is added. The translator is given no key of its
// own, so the label's text is where the key has to be.
Text* Caption(GameObject* o, const std::string& words, int fontSize, Color color, engine::FontStyle style, Words kind,
              engine::TextAnchor alignment) {
    Text* text = Label(o, fontSize, alignment, color, style);
    text->text = words;
    if (kind == Words::Translated) o->AddComponent<TextTranslator>();
    return text;
}

// Adds a Button at every call, so use it once for each object.
engine::Button* Clickable(GameObject* o, std::function<void()> onClick) {
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

// Because `anchor` is also the pivot, an anchor of {1, 0} measures `position` from the parent's
// bottom-right corner to the button's own.
GameObject* PillButton(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size,
                       const std::string& label, Color face, std::function<void()> onClick, glm::vec2 anchor) {
    GameObject* o = Box(name, parent, position, size, anchor, anchor);
    Card(o, face);
    Clickable(o, std::move(onClick));
    o->AddComponent<ButtonSound>();
    // The label is 18 narrower at each side and 10 lower at top and bottom than the face: a 300 x
    // 100 button leaves 264 x 80 for the words, which shrink from 46 to 28 at the smallest.
    Caption(Box("Label", o, {0.0f, 0.0f}, size - glm::vec2(36.0f, 20.0f)), label, 46, Color::white(),
            engine::FontStyle::Bold);
    return o;
}

Text* TitleBetweenButtons(GameObject* panel, const std::string& key, float top, float height, float clearHalf,
                          int fontSize) {
    // A `clearHalf` of 300 gives 2 * (300 - 40) = 520. At 40 or less the width stays at 0 instead
    // of turning negative.
    const float width = std::max(0.0f, 2.0f * (clearHalf - kTitleGap));
    return Caption(Box("Title", panel, {0.0f, -top}, {width, height}, Top(), Top()), key, fontSize, Color::white(),
                   engine::FontStyle::Bold);
}

// The face is a smaller disc over the rim: a diameter of 100 gives a face of 74 and a visible rim
// of 13. Neither disc takes taps, so a coin can lie on a button.
GameObject* Coin(GameObject* parent, glm::vec2 position, float diameter) {
    GameObject* coin = Box("Coin", parent, position, {diameter, diameter});
    auto* rim = coin->AddComponent<Image>();
    rim->sprite = DiscSprite();
    rim->color = kGoldDeep;
    rim->raycastTarget = false;
    auto* face = Box("Face", coin, {0.0f, 0.0f}, glm::vec2(diameter * 0.74f))->AddComponent<Image>();
    face->sprite = DiscSprite();
    face->color = kGold;
    face->raycastTarget = false;
    return coin;
}

GameObject* Popup(const std::string& name, GameObject* parent, glm::vec2 panelSize) {
    GameObject* popup = Fill(name, parent);
    popup->AddComponent<Image>()->color = kBackdrop;
    // The panel must be the first child created, since callers find it as child 0.
    Card(Box("Panel", popup, {0.0f, 0.0f}, panelSize), kPanel);
    popup->SetActive(false);
    return popup;
}

}  // namespace panel_kit
