#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The screen controller: bottom tabs and upgrade sub-tabs, popups, the energy
// pool and multiplier, the ad boost and the free-gold offer.
class UIManager : public engine::Behaviour<UIManager> {
public:
    enum class BottomTab : int { Home = 0, Crafting = 1, Upgrade = 2, Shop = 3 };
    enum class UpgradeTab : int { Research = 0, GPU = 1, PowerSupply = 2, Cooling = 3 };

    static UIManager* instance;
    static float BOOST_TIME;

    engine::Ref<engine::GameObject> craftFullScreen;
    engine::Ref<engine::GameObject> freeGoldScreen;
    // The amount popup templates and the screen-space layer they rise on.
    engine::Ref<engine::GameObject> cashShowerPrefab;
    engine::Ref<engine::GameObject> goldShowerPrefab;
    engine::Ref<engine::GameObject> cashShowerParent;

    // Notification flags, recomputed every frame by the screen controller.
    bool gpuGreen = false;
    bool powerRed = false;
    bool coolingRed = false;
    bool powerGreen = false;
    bool coolingGreen = false;
    bool upgradeGreen = false;

    BottomTab currentTab = BottomTab::Home;

    int freeGoldReward = 50;
    float boostTimeLeft = 0.0f;
    float energyLeft = 0.0f;
    float maxEnergy = 10.0f;
    float currentEnergyMultiplier = 1.0f;
    float effectiveEnergyMultiplier = 1.0f;
    float maxEnergyMultiplier = 2.0f;
    float energyRegenRate = 0.5f;

    // The energy multiplier times 2 while the ad boost runs; read by income and crafting.
    float EffectiveEnergyMultiplier() const { return effectiveEnergyMultiplier; }
    float CurrentEnergyMultiplier() const { return currentEnergyMultiplier; }

    // The flags the Upgrade screen's sub-tab dots show.
    bool GetUpgradeGreen() const { return upgradeGreen; }
    bool GetGPUGreen() const { return gpuGreen; }
    bool GetPowerGreen() const { return powerGreen; }
    bool GetCoolingGreen() const { return coolingGreen; }
    bool GetPowerRed() const { return powerRed; }
    bool GetCoolingRed() const { return coolingRed; }

    // The three values research sets, each a multiplier of the base value.
    void SetMaxEnergy(float value) { maxEnergy = value * 10.0f; }
    void SetEnergyRegenRate(float value) { energyRegenRate = value * 0.5f; }
    void SetMaxEnergyMultiplier(float value) { maxEnergyMultiplier = value + 1.0f; }

    // Records the tab; its panels, icons, camera target and tutorial hooks come
    // with the screen controller.
    void SwitchTab(BottomTab tab);
    void SwitchTab(int tab) { SwitchTab(static_cast<BottomTab>(tab)); }
    // The Shop tab at its gold offers (the scroll position comes with the shop screen).
    void GoToShopGoldSection();
    // Sets the camera target while the Crafting tab is current (filled in with the camera).
    void UpdateCraftingPosition(const glm::vec3& stationOffset, const glm::vec3& rotationOffset);
    // A bonus light's rewards at the tapped screen point: 30 to 70 seconds of
    // income plus 100, or 1 to 9 gold, each with its rising popup.
    void ShowerCash(glm::vec2 mousePosition);
    void ShowerGold(glm::vec2 mousePosition);
    void OpenCraftFullPopup();
    void CloseCraftFullPopup();

    // Offline time spent from the ad boost; it does not go below 0.
    void DeductBoostTime(float seconds);

    // Counts the free-gold timer down by `seconds` and writes the store file; an
    // offer left untaken for over 1000 seconds gets a new amount. (The button that
    // needs a loaded ad comes with the ad service.)
    void UpdateFreeGold(float seconds);
    // Draws a new offset of the free-gold amount, -25 to 25.
    static void ChangeFreeGoldAmount();

    void Awake() override;
    void OnDestroy() override;
};
