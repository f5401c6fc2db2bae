#include "ui/UIManager.h"

#include <algorithm>

#include "platform/Random.h"
#include "store/PersistentDict.h"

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
