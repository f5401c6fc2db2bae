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

// The palette: one colour for each role.
// Surfaces, from the back.
inline constexpr engine::Color kBackdrop = engine::Color::FromBytes(6, 8, 14, 210);     // dims what is behind a popup
inline constexpr engine::Color kTabGround = engine::Color::FromBytes(20, 24, 34, 245);  // the Upgrade and Shop tabs
inline constexpr engine::Color kBar = engine::Color::FromBytes(16, 19, 27);             // bottom bar, energy button
inline constexpr engine::Color kPanel = engine::Color::FromBytes(30, 36, 50);      // a popup's panel, the top bar
inline constexpr engine::Color kDeepPanel = engine::Color::FromBytes(24, 30, 41);  // holds a list; a header
inline constexpr engine::Color kListCard = engine::Color::FromBytes(38, 46, 61);   // an entry of a list
inline constexpr engine::Color kCardInset = engine::Color::FromBytes(20, 24, 34);  // a well or track in a panel
inline constexpr engine::Color kRaised = engine::Color::FromBytes(46, 55, 74);     // a raised face on the bar
// Buttons.
inline constexpr engine::Color kAction = engine::Color::FromBytes(52, 132, 214);  // the button that does the thing
inline constexpr engine::Color kQuiet = engine::Color::FromBytes(70, 80, 100);    // close, cancel; an empty battery
inline constexpr engine::Color kAd = engine::Color::FromBytes(245, 160, 40);      // a button that plays a rewarded ad
// Words and figures.
inline constexpr engine::Color kPaleText = engine::Color::FromBytes(165, 177, 196);  // secondary text
inline constexpr engine::Color kGold = engine::Color::FromBytes(255, 196, 58);       // gold, headings
inline constexpr engine::Color kGoldDeep = engine::Color::FromBytes(214, 142, 24);   // a gold coin's rim
inline constexpr engine::Color kMoney = engine::Color::FromBytes(100, 207, 94);      // money
inline constexpr engine::Color kEnergy = engine::Color::FromBytes(255, 220, 70);     // the energy pool and bolt
inline constexpr engine::Color kBoost = engine::Color::FromBytes(170, 110, 255);     // the ad boost
inline constexpr engine::Color kAlert = engine::Color::FromBytes(240, 60, 60);  // a red dot: something runs short
inline constexpr engine::Color kReady = engine::Color::FromBytes(80, 210, 90);  // a green dot: something to buy
// The coins of the two currencies as painted pictures (CatalogueIcon), in
// kMoney and kGold: a money amount shows the first, a gold amount the second.
inline constexpr const char* kMoneyCoin = "coin:#64cf5e";
inline constexpr const char* kGoldCoin = "coin:#ffc43a";

// A texture of `color` whose alpha is a rounded rectangle (a disc when the
// radius is half the size), or only its rim `ring` pixels wide when ring > 0.
std::shared_ptr<engine::Texture2D> RoundedTexture(int size, float radius,
                                                  engine::Color color = engine::Color::white(), float ring = 0.0f);
// A white rounded rectangle, 9-sliced so its corners keep their radius at
// any size; images tint it with their colour.
std::shared_ptr<engine::Sprite> RoundedSprite();
// A white disc.
std::shared_ptr<engine::Sprite> DiscSprite();
// A white ring, its rim a twelfth of its width.
std::shared_ptr<engine::Sprite> RingSprite();
// Where a shape is, at x and y from 0 to 1 across its texture (y up).
using Shape = std::function<bool(float x, float y)>;
// A white shape on clear, `size` pixels square, its edges smoothed by 4 x 4
// samples a pixel.
std::shared_ptr<engine::Sprite> ShapeSprite(int size, const Shape& inside);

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
// `sprite` in `color` on `o`, stretched over its rectangle.
engine::Image* Picture(engine::GameObject* o, const std::shared_ptr<engine::Sprite>& sprite, engine::Color color);
// The smallest size best fit may shrink a label of design size `fontSize`
// to: 60% of it, still readable on a phone. A translation that needs less
// gets more room (a wider box, or a second line) instead.
int ReadableMinSize(int fontSize);

// An empty, untranslated label on `o` that may shrink down to
// ReadableMinSize to fit its rectangle.
engine::Text* Label(engine::GameObject* o, int fontSize, engine::TextAnchor alignment,
                    engine::Color color = engine::Color::white(),
                    engine::FontStyle style = engine::FontStyle::Normal);
// Such a label of `words`, centred.
engine::Text* CentredLabel(engine::GameObject* o, const std::string& words, int fontSize,
                           engine::Color color = engine::Color::white(),
                           engine::FontStyle style = engine::FontStyle::Normal);
// What a caption's words are.
enum class Words {
    Translated,  // a key of the translation table: the label translates itself
    AsGiven,     // shown as they are (figures, or words the game sets later)
};
// A label on `o` that shrinks as a Label does.
engine::Text* Caption(engine::GameObject* o, const std::string& words, int fontSize,
                      engine::Color color = engine::Color::white(),
                      engine::FontStyle style = engine::FontStyle::Normal, Words kind = Words::Translated,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// Room kept between a title and the buttons beside it.
inline constexpr float kTitleGap = 40.0f;
// A bold white title named "Title", centred at the top of `panel`, `top`
// below its edge, `height` tall, best fitted into the room between the
// buttons beside it: `clearHalf` is how far each side of the middle is free
// of them, and the title keeps kTitleGap from that.
engine::Text* TitleBetweenButtons(engine::GameObject* panel, const std::string& key, float top, float height,
                                  float clearHalf, int fontSize);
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
