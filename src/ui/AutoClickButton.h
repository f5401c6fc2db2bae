#pragma once
#include <functional>

#include "platform/gui/Color.h"
#include "platform/gui/PointerEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace engine {
class Image;
}

// A button that fires once when pressed and then keeps firing, faster and
// faster, while it is held: the research buy buttons, so a long press buys
// level after level. A release over it (a click) or the finger leaving it
// ends the hold.
class AutoClickButton : public engine::Behaviour<AutoClickButton>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerExitHandler {
public:
    static constexpr float CLICK_COOLDOWN_MAX = 0.15f;   // repeat interval the shortening starts from
    static constexpr float CLICK_COOLDOWN_MIN = 0.05f;   // fastest repeat
    static constexpr float FIRST_CLICK_COOLDOWN = 0.3f;  // wait between the press and the first repeat

    engine::Event<> onClick;  // fired on the press and on every repeat
    engine::Color normalColor;
    engine::Color pressedColor;
    engine::Color disabledColor;
    engine::Ref<engine::Image> image;  // shows the state by its colour
    bool interactable = true;
    float currentClickCooldown = CLICK_COOLDOWN_MAX;
    float clickTimer = FIRST_CLICK_COOLDOWN;
    bool pointerDown = false;  // held and repeating

    // Listeners run in the order they were added.
    void AddListener(std::function<void()> action);
    // Off ends a hold in progress for good; the price gate calls this every frame.
    void SetInteractable(bool value);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

    void Update() override;
    void OnDisable() override;

private:
    void Release();
    void SetColor(const engine::Color& color);
};
