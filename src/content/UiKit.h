#pragma once
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/gui/Color.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Texture2D;
}  // namespace engine

// The look shared by the scene's panels: rounded dark cards,
// gold accents, translated captions.
namespace panel_kit {

inline constexpr engine::Color kCard = engine::Color::FromBytes(30, 36, 50);
inline constexpr engine::Color kCardInset = engine::Color::FromBytes(20, 24, 34);
inline constexpr engine::Color kDim = engine::Color::FromBytes(6, 8, 14, 210);
inline constexpr engine::Color kGold = engine::Color::FromBytes(255, 196, 58);
inline constexpr engine::Color kGoldDeep = engine::Color::FromBytes(214, 142, 24);
inline constexpr engine::Color kCash = engine::Color::FromBytes(104, 214, 98);
inline constexpr engine::Color kMuted = engine::Color::FromBytes(160, 172, 192);
inline constexpr engine::Color kAction = engine::Color::FromBytes(52, 132, 214);
inline constexpr engine::Color kQuiet = engine::Color::FromBytes(70, 80, 100);

// The palette of the main screens and the upgrade lists.
inline constexpr engine::Color kBackdrop = engine::Color::FromBytes(8, 10, 16, 200);
inline constexpr engine::Color kScreenPanel = engine::Color::FromBytes(32, 39, 53);
inline constexpr engine::Color kListCard = engine::Color::FromBytes(38, 46, 61);
inline constexpr engine::Color kDeepPanel = engine::Color::FromBytes(24, 30, 41);
inline constexpr engine::Color kPaleText = engine::Color::FromBytes(170, 182, 200);
inline constexpr engine::Color kButtonBlue = engine::Color::FromBytes(54, 140, 207);
inline constexpr engine::Color kMoney = engine::Color::FromBytes(95, 200, 90);
inline constexpr engine::Color kAdOrange = engine::Color::FromBytes(245, 160, 40);

// A texture of `color` whose alpha is a rounded rectangle (a disc when the
// radius is half the size), or only its rim `ring` pixels wide when ring > 0.
std::shared_ptr<engine::Texture2D> RoundedTexture(int size, float radius, engine::Color color = engine::Color::white(),
                                                  float ring = 0.0f);
// A white rounded rectangle, 9-sliced so its corners keep their radius at
// any size; images tint it with their colour.
std::shared_ptr<engine::Sprite> RoundedSprite();
// A white disc.
std::shared_ptr<engine::Sprite> DiscSprite();

// The middle of the top edge, as an anchor or a pivot.
inline glm::vec2 Top() { return {0.5f, 1.0f}; }

// An element of fixed `size` whose pivot sits at `position` from the point
// `anchor` of the parent (both as shares of the rectangles).
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, glm::vec2 position, glm::vec2 size,
                        glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 pivot = {0.5f, 0.5f});
// An element over the whole parent, inset by `min` (bottom-left) and `max` (top-right).
engine::GameObject* Fill(const std::string& name, engine::GameObject* parent, glm::vec2 min = {0.0f, 0.0f},
                         glm::vec2 max = {0.0f, 0.0f});
// A rounded card of `color` on `o`.
engine::Image* Card(engine::GameObject* o, engine::Color color);
// A flat panel of `color` on `o`.
engine::Image* Panel(engine::GameObject* o, engine::Color color);
// The smallest size best fit may shrink a label of design size `fontSize`
// to: 60% of it, still readable on a phone. A translation that needs less
// gets more room (a wider box, or a second line) instead.
int ReadableMinSize(int fontSize);

// An empty, untranslated label on `o` that may shrink down to
// ReadableMinSize to fit its rectangle.
engine::Text* Label(engine::GameObject* o, int fontSize, engine::TextAnchor alignment,
                    engine::Color color = engine::Color::white(), engine::FontStyle style = engine::FontStyle::Normal);
// Such a label of `words`, centred.
engine::Text* CentredLabel(engine::GameObject* o, const std::string& words, int fontSize,
                           engine::Color color = engine::Color::white(),
                           engine::FontStyle style = engine::FontStyle::Normal);
// A label on `o` that shrinks as a Label does. With `translated`, `words` is a key of the translation
// table and the label translates itself.
engine::Text* Caption(engine::GameObject* o, const std::string& words, int fontSize,
                      engine::Color color = engine::Color::white(), engine::FontStyle style = engine::FontStyle::Normal,
                      bool translated = true, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// Makes `o` a button bound by the scene to `onClick`.
engine::Button* Clickable(engine::GameObject* o, std::function<void()> onClick);
// A rounded button with a face colour and a translated label, bound by the
// scene to `onClick`, clicking with the common sound; `anchor` is also its pivot.
engine::GameObject* PillButton(const std::string& name, engine::GameObject* parent, glm::vec2 position,
                               glm::vec2 size, const std::string& label, engine::Color face,
                               std::function<void()> onClick, glm::vec2 anchor = {0.5f, 0.5f});
// A gold coin of `diameter`.
engine::GameObject* Coin(engine::GameObject* parent, glm::vec2 position, float diameter);
// A hidden full-screen popup whose dim backdrop swallows taps behind it;
// returns the popup, whose child 0 is the rounded panel of `panelSize`.
engine::GameObject* Popup(const std::string& name, engine::GameObject* parent, glm::vec2 panelSize);

}  // namespace panel_kit
