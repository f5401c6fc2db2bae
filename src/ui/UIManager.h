#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "ui/EnergyButton.h"
#include "ui/Sparkers.h"

class ExtraMoney;

// The screen controller: bottom tabs and upgrade sub-tabs, popups, the energy
// pool and multiplier, the ad boost and the free-gold offer.
class UIManager : public engine::Behaviour<UIManager> {
public:
    enum class BottomTab : int { Home = 0, Crafting = 1, Upgrade = 2, Shop = 3 };
    enum class UpgradeTab : int { Research = 0, GPU = 1, PowerSupply = 2, Cooling = 3 };

    static UIManager* instance;
    // Store keys: seconds until the free-gold offer returns, and the offset drawn for its amount.
    static constexpr const char* GOLD_TIMER_KEY = "gold_timer";
    static constexpr const char* FREE_GOLD_FLUCTUATION_KEY = "free_gold_fluctuation";
    static float BOOST_TIME;
    // The camera closes this share of the remaining way per second.
    static constexpr float CAMERA_PAN_SPEED = 5.0f;

    // --- screens (references set with the scene) ---
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> craftFullScreen;
    engine::Ref<engine::GameObject> boostScreen;
    engine::Ref<engine::GameObject> freeGoldScreen;
    engine::Ref<engine::GameObject> freeGoldButton;
    engine::Ref<engine::Text> freeGoldQuantityText;
    engine::Ref<::EnergyButton> energyButton;
    engine::Ref<engine::GameObject> craftingButtons;
    engine::Ref<engine::RectTransform> bottomBar;
    engine::Ref<engine::ScrollRect> shopScrollRect;
    // The object that carries the camera: its world pose is written every frame.
    engine::Ref<engine::GameObject> cameraAnchor;
    glm::quat currentCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat targetCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 currentCameraPosition{0.0f};
    glm::vec3 targetCameraPosition{0.0f};
    engine::Ref<engine::Image> homeImage;
    engine::Ref<engine::Image> craftingImage;
    engine::Ref<engine::Image> upgradeImage;
    engine::Ref<engine::Image> shopImage;
    engine::Ref<engine::GameObject> usageUI;
    engine::Ref<engine::GameObject> researchTab;
    engine::Ref<engine::GameObject> gpuTab;
    engine::Ref<engine::GameObject> powerSupplyTab;
    engine::Ref<engine::GameObject> coolingTab;
    engine::Ref<engine::GameObject> upgradeTabParent;
    engine::Ref<engine::GameObject> shopParent;
    engine::Ref<engine::GameObject> normalShopTab;
    engine::Ref<engine::GameObject> prestigeTab;
    engine::Ref<engine::GameObject> craftingRedDot;
    engine::Ref<engine::GameObject> gpuGreenDot;
    engine::Ref<engine::GameObject> upgradeRedDot;

    // --- the energy display and its effects ---
    engine::Ref<engine::Image> energyCircleBar;
    engine::Ref<engine::Image> boostCircleBar;
    engine::Ref<engine::Image> batteryBar;
    engine::Ref<engine::Image> batteryIcon;
    engine::Ref<engine::GameObject> energyMultiplierObject;
    engine::Ref<engine::Text> energyMultiplierText;
    engine::Ref<Sparkers> sparks;
    // Room objects that jitter while the multiplier is up, and where they rest.
    std::vector<engine::Ref<engine::GameObject>> shakers;
    std::vector<glm::vec3> originalShakerPositions;

    // The amount popup templates and the screen-space layer they rise on.
    engine::Ref<engine::GameObject> cashShowerPrefab;
    engine::Ref<engine::GameObject> goldShowerPrefab;
    engine::Ref<engine::GameObject> cashShowerParent;

    // Notification flags, recomputed every frame by the screen controller.
    bool gpuGreen = false;
    bool powerRed = false;
    bool coolingRed = false;
    bool craftingRed = false;
    bool upgradeRed = false;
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
    float lastEnergyTimestamp = 0.0f;            // game time the button was last held
    float lastEnergyMultiplierTimestamp = 0.0f;  // game time energy was last spent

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

    // The scene object of the energy button, which the inspector hides.
    engine::GameObject* EnergyButton() const;

    // Ends any inspection, then shows the tab's panels, colours its icon and,
    // for Home and Crafting, sets the camera target. Outside the loading
    // screen the tutorial hears of the Home, Crafting and Upgrade tabs.
    void SwitchTab(BottomTab tab);
    void SwitchTab(int tab) { SwitchTab(static_cast<BottomTab>(tab)); }
    void ResetCurrentTab() { SwitchTab(currentTab); }
    // Shows one sub-tab's panel; while no GPU is owned, always the GPU one.
    void SwitchUpgradeTab(UpgradeTab tab);
    void SwitchUpgradeTab(int tab) { SwitchUpgradeTab(static_cast<UpgradeTab>(tab)); }
    // Shows shop page 0 or 1.
    void SwitchShopTab(int tab);
    // The Shop tab scrolled to its gold offers.
    void GoToShopGoldSection();
    // Sets the camera target while the Crafting tab is current; ignored on other tabs.
    void UpdateCraftingPosition(const glm::vec3& stationOffset, const glm::vec3& rotationOffset);
    void OpenUsageUI();
    void CloseUsageUI();
    // True while the loading screen covers the game.
    bool IsLoading() const;
    // Raises the bottom bar above a home indicator.
    void AlignSafeAreas();
    // The start-up warm-up behind the loading screen: every tab, sub-tab,
    // shop page and upgrade screen shown once, one step per frame.
    engine::Routine LoadUI();
    // A bonus light's rewards at the tapped screen point: 30 to 70 seconds of
    // income plus 100, or 1 to 9 gold, each with its rising popup.
    void ShowerCash(glm::vec2 mousePosition);
    void ShowerGold(glm::vec2 mousePosition);
    void OpenCraftFullPopup();
    void CloseCraftFullPopup();

    // An amount popup from `prefab` under `parent` at a screen point, showing
    // `amount` (kept up longer when `prolonged`); moved in from the edges so it
    // stays whole on screen while it rises. Null without a template.
    static ExtraMoney* RaiseAmountPopup(const engine::Ref<engine::GameObject>& prefab, engine::GameObject* parent,
                                        glm::vec2 at, const std::string& amount, bool prolonged = false);

    // Spends `seconds` of energy and raises the multiplier toward its cap;
    // false (and nothing spent) when the pool is empty.
    bool BoostEnergy(float seconds, bool isTap);

    // Offline time spent from the ad boost; it does not go below 0.
    void DeductBoostTime(float seconds);
    void OpenBoostUI();
    void CloseBoostUI();
    // Asks for a rewarded ad that starts the boost.
    void ActivateBoostUI();
    // The boost ad's reward: BOOST_TIME of doubled multiplier, restarted, not added.
    void WatchedBoostAd();

    // Counts the free-gold timer down by `seconds` and writes the store file,
    // shows the offer's button while it is due and an ad has loaded; an offer
    // left untaken for over 1000 seconds gets a new amount.
    void UpdateFreeGold(float seconds);
    // Draws a new offset of the free-gold amount, -25 to 25.
    static void ChangeFreeGoldAmount();
    // The base reward plus the stored offset.
    int OfferedFreeGold() const;
    void OpenGoldUI();
    void CloseGoldUI();
    // Asks for a rewarded ad that pays the offer.
    void ActivateFreeGold();
    // The free-gold ad's reward: the gold, the timer back to 1000 seconds, a new amount.
    void WatchedAdFreeGold();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateNotifications();
    void UpdateCamera();
    void UpdateEnergy();
    void UpdateEnergyDisplay();
};
