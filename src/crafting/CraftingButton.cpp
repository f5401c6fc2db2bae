#include "crafting/CraftingButton.h"

#include "crafting/CraftingManager.h"
#include "ui/SoundManager.h"

void CraftingButton::Awake() {
    innerButton = gameObject()->GetChild(1);
    if (craftingBarBackground) craftingBarBackground->SetActive(false);
}

void CraftingButton::Start() { UpdateButton(); }

void CraftingButton::UpdateButton() {
    if (colorImage) colorImage->color = normalColor;
}

// The face stays down while held and while its slot is the selected one.
void CraftingButton::Update() {
    if (!innerButton) return;
    const bool selected = CraftingManager::instance &&
                          CraftingManager::instance->CurrentCraftingIndex() == craftingIndex;
    innerButton->transform.localPosition = {0.0f, selected || buttonDown ? PRESSED_HEIGHT : RAISED_HEIGHT, 0.0f};
}

void CraftingButton::OnPointerDown(engine::PointerEventData&) { buttonDown = true; }

void CraftingButton::OnPointerExit(engine::PointerEventData&) { buttonDown = false; }

// A press that slid off before the release selects nothing.
void CraftingButton::OnPointerUp(engine::PointerEventData&) {
    if (buttonDown) {
        if (SoundManager::instance) SoundManager::instance->ButtonSound();
        if (CraftingManager::instance) CraftingManager::instance->GoToCraft(craftingIndex, false);
    }
    buttonDown = false;
}
