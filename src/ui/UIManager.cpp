#include "ui/UIManager.h"

#include <algorithm>

#include "economy/MoneyManager.h"
#include "platform/Random.h"
#include "store/PersistentDict.h"
#include "ui/ExtraMoney.h"

UIManager* UIManager::instance = nullptr;
float UIManager::BOOST_TIME = 1800.0f;

void UIManager::Awake() { instance = this; }

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIManager::SwitchTab(BottomTab tab) { currentTab = tab; }

void UIManager::GoToShopGoldSection() { SwitchTab(BottomTab::Shop); }

void UIManager::UpdateCraftingPosition(const glm::vec3& /*stationOffset*/, const glm::vec3& /*rotationOffset*/) {
    // Filled in with the camera: the target pose, only while the Crafting tab is current.
}

namespace {
// A popup from `prefab` on the popup layer at a screen point, kept up for a reward.
void RaisePopup(const engine::Ref<engine::GameObject>& prefab, engine::GameObject* parent, glm::vec2 at,
                const std::string& amount) {
    if (!prefab) return;
    engine::GameObject* popup = engine::Instantiate(prefab.Get(), parent);
    popup->transform.SetPosition({at.x, at.y, 0.0f});
    popup->SetActive(true);
    if (auto* extra = popup->GetComponent<ExtraMoney>()) {
        if (extra->moneyText) extra->moneyText->text = amount;
        extra->Prolong();
    }
}
}  // namespace

void UIManager::ShowerCash(glm::vec2 mousePosition) {
    double amount = 0.0;
    if (MoneyManager::instance) {
        amount = MoneyManager::instance->MakeMoney(engine::Random::Range(30.0f, 70.0f));
        MoneyManager::instance->AddMoney(100, 0.0f);
    }
    RaisePopup(cashShowerPrefab, cashShowerParent.Get(), mousePosition, ExtraMoney::AmountText(amount + 100.0));
}

void UIManager::ShowerGold(glm::vec2 mousePosition) {
    const int gold = engine::Random::Range(1, 10);
    PersistentDict::SetInt("gold", PersistentDict::GetInt("gold") + gold, false);
    RaisePopup(goldShowerPrefab, cashShowerParent.Get(), mousePosition, std::to_string(gold));
}

void UIManager::OpenCraftFullPopup() {
    if (craftFullScreen) craftFullScreen->SetActive(true);
}

void UIManager::CloseCraftFullPopup() {
    if (craftFullScreen) craftFullScreen->SetActive(false);
}

void UIManager::DeductBoostTime(float seconds) { boostTimeLeft = std::max(boostTimeLeft - seconds, 0.0f); }

void UIManager::UpdateFreeGold(float seconds) {
    PersistentDict::SetFloat("gold_timer", PersistentDict::GetFloat("gold_timer") - seconds, true);
    const bool popupShown = freeGoldScreen && freeGoldScreen->activeSelf();
    if (PersistentDict::GetFloat("gold_timer") < -1000.0f && !popupShown) {
        PersistentDict::SetFloat("gold_timer", 0.0f, false);
        ChangeFreeGoldAmount();
    }
}

void UIManager::ChangeFreeGoldAmount() {
    PersistentDict::SetInt("free_gold_fluctuation", engine::Random::Range(-25, 26), false);
}
