#pragma once
#include <functional>

#include <glm/vec4.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace engine {
class Image;
}

// A button that fires once when pressed and then keeps firing, faster and
// faster, while it is held: the research buy buttons, so a long press buys
// level after level.
class AutoClickButton : public engine::Behaviour<AutoClickButton> {
public:
    static constexpr float CLICK_COOLDOWN_MAX = 0.15f;    // repeat interval the shortening starts from
    static constexpr float CLICK_COOLDOWN_MIN = 0.05f;    // fastest repeat
    static constexpr float FIRST_CLICK_COOLDOWN = 0.3f;   // wait between the press and the first repeat

    engine::Event<> onClick;  // fired on the press and on every repeat
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{1.0f};
    glm::vec4 disabledColor{1.0f};
    engine::Ref<engine::Image> image;
    bool interactable = true;
    float currentClickCooldown = CLICK_COOLDOWN_MAX;
    float clickTimer = FIRST_CLICK_COOLDOWN;
    bool pointerDown = false;  // held and repeating

    // Listeners run in the order they were added.
    void AddListener(std::function<void()> action);
    // Off ends a hold in progress for good; the price gate calls this every frame.
    void SetInteractable(bool value);

    // Pointer events of the button's element.
    void OnPointerDown();
    void OnPointerClick();
    void OnPointerExit();

    void Update() override;
};
