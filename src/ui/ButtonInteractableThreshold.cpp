#include "ui/ButtonInteractableThreshold.h"

#include "economy/MoneyManager.h"
#include "platform/gui/Button.h"
#include "services/ShopManager.h"
#include "store/PersistentDict.h"

bool ButtonInteractableThreshold::CanAfford() const {
    if (preventBuy) return false;
    if (useGold) return moneyThreshold <= engine::BigInt(PersistentDict::GetInt(ShopManager::GOLD_KEY));
    // Without a wallet in the scene nothing can be paid.
    return MoneyManager::instance && moneyThreshold <= MoneyManager::instance->money;
}

void ButtonInteractableThreshold::Awake() {
    // Closed until the first frame has checked the price.
    if (button) button->interactable = false;
    if (autoClickButton) autoClickButton->SetInteractable(false);
}

void ButtonInteractableThreshold::Update() {
    const bool affordable = CanAfford();
    if (button) button->interactable = affordable;
    // Every frame, so a hold ends in the very frame the balance falls short.
    if (autoClickButton) autoClickButton->SetInteractable(affordable);
}
