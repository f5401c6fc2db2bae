#pragma once
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/PointerEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// A crafting slot button of the Crafting tab: selects its slot when pressed
// and released on it, and shows the slot's progress on a small bar (the bar
// itself is set every frame by CraftingManager::CraftingUpdate).
class CraftingButton : public engine::Behaviour<CraftingButton>,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    // Set by the crafter content (BuildCraftingSlotButtons) on the template and its clones.
    int craftingIndex = 0;
    engine::Ref<engine::Image> colorImage;
    engine::Color normalColor = engine::Color::white();
    engine::Ref<engine::GameObject> craftingBarBackground;  // the small bar, shown while the slot is occupied
    engine::Ref<engine::GameObject> craftingBar;            // its fill, carrying an Image

    // The raised face at child 1, found when the button is created.
    engine::Ref<engine::GameObject> innerButton;
    bool buttonDown = false;

    // Face heights above the base, raised and pressed.
    static constexpr float RAISED_HEIGHT = 25.0f;
    static constexpr float PRESSED_HEIGHT = 5.0f;

    void UpdateButton();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
};
