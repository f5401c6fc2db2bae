#include "crafting/CraftingManager.h"

#include <cmath>

#include "economy/EquipmentManager.h"
#include "platform/scene/Time.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/CameraPanning.h"
#include "ui/FanScript.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

CraftingManager* CraftingManager::instance = nullptr;

CraftingManager::CraftingManager()
    : currentCraftingEquipment(std::make_shared<std::vector<int>>(CRAFTING_SLOTS, 0)),
      currentCraftingIndices(std::make_shared<std::vector<int>>(CRAFTING_SLOTS, -1)),
      craftingTimes(std::make_shared<std::vector<float>>(CRAFTING_SLOTS, 0.0f)),
      maxCraftingTimes(std::make_shared<std::vector<float>>(CRAFTING_SLOTS, 1.0f)) {}

void CraftingManager::Awake() { instance = this; }

void CraftingManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CraftingManager::Start() {
    UpdateCrafting();
    UpdateAnchors();
}

void CraftingManager::Update() { CraftingUpdate(); }

// The four lists can differ in length after a load (each is padded on its
// own), so every read checks the list it reads.
bool CraftingManager::Occupied(std::size_t i) const {
    return i < currentCraftingIndices->size() && (*currentCraftingIndices)[i] != -1;
}

bool CraftingManager::Finished(std::size_t i) const {
    return Occupied(i) && i < craftingTimes->size() && i < maxCraftingTimes->size() &&
           (*craftingTimes)[i] >= (*maxCraftingTimes)[i];
}

bool CraftingManager::CanCraft() const {
    const std::size_t usable = premiumCraftingAnchors.size();
    for (std::size_t i = 0; i < usable && i < currentCraftingIndices->size(); ++i)
        if ((*currentCraftingIndices)[i] == -1) return true;
    return false;
}

void CraftingManager::AddCraft(CraftingEquipment equipment, int rackIndex, int craftingTime) {
    if (SoundManager::instance) SoundManager::instance->PlaySound("crafting");
    auto& indices = *currentCraftingIndices;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] != -1) continue;
        if (i >= currentCraftingEquipment->size() || i >= craftingTimes->size() ||
            i >= maxCraftingTimes->size())
            return;  // a slot the other lists lack cannot hold a craft
        (*currentCraftingEquipment)[i] = static_cast<int>(equipment);
        indices[i] = rackIndex;
        (*maxCraftingTimes)[i] = static_cast<float>(craftingTime);
        (*craftingTimes)[i] = 0.0f;
        if (EquipmentManager::instance) EquipmentManager::instance->UpdateAllEquipment();
        UpdateCrafting();
        return;
    }
}

int CraftingManager::GetCraftingIndex(CraftingEquipment equipment, int rackIndex) const {
    const auto& indices = *currentCraftingIndices;
    const auto& kinds = *currentCraftingEquipment;
    for (std::size_t i = 0; i < indices.size() && i < kinds.size(); ++i)
        if (indices[i] == rackIndex && kinds[i] == static_cast<int>(equipment) && indices[i] != -1)
            return static_cast<int>(i);
    return -1;
}

bool CraftingManager::GetEquipmentInCrafting(CraftingEquipment equipment, int rackIndex) const {
    return GetCraftingIndex(equipment, rackIndex) != -1;
}

bool CraftingManager::FinishedCraftExists() const {
    for (std::size_t i = 0; i < currentCraftingIndices->size(); ++i)
        if (Finished(i)) return true;
    return false;
}

void CraftingManager::SimulateTimePassedUnlimited(float timePassed) {
    if (timePassed >= 10.0f && UIManager::instance) UIManager::instance->UpdateFreeGold(timePassed);
    auto& times = *craftingTimes;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (!Occupied(i) || i >= maxCraftingTimes->size()) continue;
        const float total = (*maxCraftingTimes)[i];
        const bool wasRunning = times[i] < total;
        times[i] = total < times[i] + timePassed ? total : times[i] + timePassed;
        if (wasRunning && times[i] >= total) UpdateCrafting();
    }
}

void CraftingManager::CollectCraft() {
    if (currentCraftingIndex == -1) return;
    if (Babysitter::instance) Babysitter::instance->HarvestButtonClicked();
    if (static_cast<std::size_t>(currentCraftingIndex) < currentCraftingIndices->size())
        (*currentCraftingIndices)[currentCraftingIndex] = -1;
    if (EquipmentManager::instance) EquipmentManager::instance->UpdateAllEquipment();
    UpdateCrafting();
}

// Single precision on purpose: in double the 24-hour price would come out one gold higher.
int CraftingManager::CalculateGemmingCosts(float craftingTimeLeft) {
    const float minutes = craftingTimeLeft / 60.0f;
    const float price = minutes * (2.0f * std::exp(minutes / -50.0f) + 1.0f);
    return static_cast<int>(std::ceil(price));
}

void CraftingManager::GemRushCraft() {
    if (currentCraftingIndex == -1) return;
    const auto i = static_cast<std::size_t>(currentCraftingIndex);
    if (i >= craftingTimes->size() || i >= maxCraftingTimes->size()) return;
    const int secondsLeft = static_cast<int>((*maxCraftingTimes)[i] - (*craftingTimes)[i]);
    const int price = CalculateGemmingCosts(static_cast<float>(secondsLeft));
    const int gold = PersistentDict::GetInt("gold");
    if (gold < price) {
        if (UIManager::instance) UIManager::instance->GoToShopGoldSection();
        return;
    }
    PersistentDict::SetInt("gold", gold - price, false);
    (*craftingTimes)[i] = (*maxCraftingTimes)[i];
    UpdateCrafting();
}

void CraftingManager::GoToCraft(int index, bool forcePage) {
    CameraPanning* poses = CameraPanning::instance;
    if (index == -1 || (index == currentCraftingIndex && !forcePage)) {
        if (poses) {
            craftingTargetOffset = poses->craftingPosition;
            craftingRotationOffset = poses->craftingAngle;
        }
        currentCraftingIndex = -1;
    } else {
        if (index == 0 && Babysitter::instance) Babysitter::instance->CraftingSlot1Clicked();
        currentCraftingIndex = index;
        if (poses && index >= 0 && static_cast<std::size_t>(index) < poses->premiumLerpOffsets.size() &&
            static_cast<std::size_t>(index) < poses->premiumRotationOffsets.size()) {
            craftingTargetOffset = poses->premiumLerpOffsets[index];
            craftingRotationOffset = poses->premiumRotationOffsets[index];
        }
    }
    if (UIManager::instance)
        UIManager::instance->UpdateCraftingPosition(craftingTargetOffset, craftingRotationOffset);
}

void CraftingManager::ExitCrafts() {
    currentCraftingIndex = -1;
    GoToCraft(-1, true);
}

void CraftingManager::GoToSameCraft() { GoToCraft(currentCraftingIndex, true); }

void CraftingManager::UpdateCrafting() {
    // Filled in with the crafter view: the crafter, its arms, slot buttons and station models.
}

void CraftingManager::UpdateAnchors() {
    for (auto& anchor : premiumCraftingAnchors)
        if (anchor) anchor->SetActive(true);
}

void CraftingManager::CraftingUpdate() {
    // The slot buttons' bars and the selected slot's panel come with the crafter view.
    const float multiplier = UIManager::instance ? UIManager::instance->EffectiveEnergyMultiplier() : 1.0f;
    SimulateTimePassedUnlimited(engine::Time::deltaTime * multiplier);
}

void CraftingManager::DisableFanScript(engine::GameObject* root) {
    if (!root) return;
    if (auto* fan = root->GetComponent<FanScript>()) fan->SetEnabled(false);
    for (int i = 0; i < root->childCount(); ++i) DisableFanScript(root->GetChild(i));
}
