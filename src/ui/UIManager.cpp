/*
 * Runs the game's screens: which tab and panel show, where the camera heads, how spent energy
 * raises a multiplier, and how ad rewards are paid. Switching tabs only sets a camera target, and
 * Update eases the current pose towards it after refreshing the notification flags and before
 * handling energy. At start a coroutine steps through the screens behind the loading screen and
 * settles on Home. Other classes reach the controller through the static instance, as the ad
 * rewards do when they come in.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <memory>

#include "crafting/CraftingManager.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/gui/Color.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Event.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "services/AdmobInit.h"
#include "services/ShopManager.h"
#include "store/PersistentDict.h"
#include "text/NumberFormatter.h"
#include "ui/Babysitter.h"
#include "ui/CameraPanning.h"
#include "ui/EnergyButton.h"
#include "ui/ExtraMoney.h"
#include "ui/Sparkers.h"

UIManager* UIManager::instance = nullptr;
// Thirty minutes in seconds: what one watched ad grants, and the full mark of the boost bar.
float UIManager::BOOST_TIME = 1800.0f;

namespace {
const engine::Color kTabInactive{0.42f, 0.42f, 0.42f, 1.0f};
const engine::Color kTabActive{1.0f, 1.0f, 1.0f, 1.0f};

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Activation is not free, so a dot is touched only when its state changes.
void ShowIfChanged(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void Tint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (image) image->color = color;
}

engine::Color Html(const char* text) {
    engine::Color c;
    engine::Color::TryParseHtml(text, c);
    return c;
}

// Normalised linear interpolation along the shorter arc.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
    // A quaternion and its negation are the same rotation, so flipping the sign changes only the
    // path. Without it, two nearly opposite values could cancel out around t = 0.5 and leave
    // almost nothing to normalise.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}
}  // namespace

void UIManager::Awake() {
    instance = this;
    // The routine begins by waiting a frame, so no tab is switched from inside Awake.
    StartCoroutine(LoadUI());
    Show(loadingScreen, true);
    // Rest positions are taken before any shaking. An empty slot still gets an entry, which keeps
    // the indices of the two lists matched.
    originalShakerPositions.clear();
    for (const auto& shaker : shakers)
        originalShakerPositions.push_back(shaker ? shaker->transform.position() : glm::vec3(0.0f));
}

void UIManager::Start() {
    engine::Application::targetFrameRate = 60;
    AlignSafeAreas();
    energyLeft = maxEnergy;
    SwitchUpgradeTab(UpgradeTab::Research);
    SwitchTab(BottomTab::Home);
    // A step of zero takes nothing off the timer and just brings the free-gold button and offer up
    // to date.
    UpdateFreeGold(0.0f);
    if (CameraPanning::instance) currentCameraPosition = CameraPanning::instance->normalPosition;
}

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::GameObject* UIManager::EnergyButton() const { return energyButton ? energyButton->gameObject() : nullptr; }

bool UIManager::IsLoading() const { return loadingScreen && loadingScreen->activeSelf(); }

void UIManager::AlignSafeAreas() {
    if (!bottomBar) return;
    const float inset = engine::Screen::safeArea().y;
    // An inset of 100 makes the bar 35 taller. The amount is added to the current size, so a
    // second call would grow the bar again.
    bottomBar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, bottomBar->size().y + 0.35f * inset);
}

void UIManager::SwitchTab(BottomTab tab) {
    EquipmentManager* rig = EquipmentManager::instance;
    if (rig) rig->SetIsInspecting(false);
    // Everything is put into its inactive state first, so each case below turns on just what its
    // own tab needs.
    for (auto* icon : {&homeImage, &craftingImage, &upgradeImage, &shopImage}) Tint(*icon, kTabInactive);
    currentTab = tab;
    if (engine::GameObject* button = EnergyButton()) button->SetActive(false);
    Show(craftingButtons, false);
    Show(upgradeTabParent, false);
    Show(shopParent, false);

    // The start-up walk also switches tabs; leaving the tutorial out while loading keeps those
    // switches from counting as the player's clicks.
    Babysitter* tutorial = IsLoading() ? nullptr : Babysitter::instance;
    switch (tab) {
        case BottomTab::Home:
            if (rig && !rig->PlayerHasNoGPUs())
                if (engine::GameObject* button = EnergyButton()) button->SetActive(true);
            if (CameraPanning* poses = CameraPanning::instance) {
                targetCameraRotation = engine::Transform::EulerToQuat(poses->normalAngle);
                targetCameraPosition = poses->normalPosition;
            }
            Tint(homeImage, kTabActive);
            if (tutorial) tutorial->HomeTabClicked();
            break;
        case BottomTab::Crafting:
            if (CraftingManager* crafter = CraftingManager::instance) {
                // currentTab is already Crafting here, so a camera request made during these steps
                // passes the check in UpdateCraftingPosition.
                crafter->ExitCrafts();
                crafter->CraftingUpdate();
                crafter->GoToSameCraft();
            }
            Show(craftingButtons, true);
            Tint(craftingImage, kTabActive);
            if (tutorial) tutorial->CraftingTabClicked();
            break;
        case BottomTab::Upgrade:
            // Neither this case nor Shop sets a camera target, so the view behind them keeps the
            // last one given.
            Tint(upgradeImage, kTabActive);
            Show(upgradeTabParent, true);
            if (rig) rig->CloseUpgradeTabs();
            if (tutorial) tutorial->GPUTabClicked();
            break;
        case BottomTab::Shop:
            Tint(shopImage, kTabActive);
            Show(shopParent, true);
            break;
    }
}

void UIManager::SwitchUpgradeTab(UpgradeTab tab) {
    for (auto* panel : {&researchTab, &gpuTab, &powerSupplyTab, &coolingTab}) Show(*panel, false);
    EquipmentManager* rig = EquipmentManager::instance;
    if (rig) rig->CloseUpgradeTabs();
    // A player without a GPU gets the GPU panel, whichever one was asked for.
    if (rig && rig->PlayerHasNoGPUs()) tab = UpgradeTab::GPU;
    switch (tab) {
        case UpgradeTab::Research: Show(researchTab, true); break;
        case UpgradeTab::GPU: Show(gpuTab, true); break;
        case UpgradeTab::PowerSupply: Show(powerSupplyTab, true); break;
        case UpgradeTab::Cooling: Show(coolingTab, true); break;
    }
}

void UIManager::SwitchShopTab(int tab) {
    // Any number other than 0 or 1 hides both panels.
    Show(normalShopTab, tab == 0);
    Show(prestigeTab, tab == 1);
}

void UIManager::GoToShopGoldSection() {
    SwitchTab(BottomTab::Shop);
    // Where the shop's content places the gold offers.
    if (shopScrollRect) shopScrollRect->SetVerticalNormalizedPosition(0.62f);
}

void UIManager::UpdateCraftingPosition(const glm::vec3& stationOffset, const glm::vec3& rotationOffset) {
    // Requests that arrive on another tab are dropped, so the crafter cannot pull the camera away
    // from Home.
    if (currentTab != BottomTab::Crafting) return;
    // Despite its name the offset is the target position itself; nothing is added to it.
    targetCameraPosition = stationOffset;
    targetCameraRotation = engine::Transform::EulerToQuat(rotationOffset);
}

void UIManager::OpenUsageUI() { Show(usageUI, true); }

void UIManager::CloseUsageUI() { Show(usageUI, false); }

engine::Routine UIManager::LoadUI() {
    // Each screen is opened for at least a frame while the loading screen is up, so its objects
    // have been active once before the player gets there.
    co_await engine::NextFrame{};
    SwitchTab(BottomTab::Crafting);
    SwitchTab(BottomTab::Shop);
    SwitchShopTab(1);
    co_await engine::NextFrame{};
    SwitchShopTab(0);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    SwitchTab(BottomTab::Upgrade);
    co_await engine::NextFrame{};
    Show(craftingButtons, true);
    co_await engine::NextFrame{};
    // Hidden by hand, because the next tab switch that would do it is still many frames away.
    Show(craftingButtons, false);
    SwitchUpgradeTab(UpgradeTab::GPU);
    co_await engine::NextFrame{};
    if (EquipmentManager::instance) EquipmentManager::instance->OpenUpgradeGPU(0);
    co_await engine::NextFrame{};
    SwitchUpgradeTab(UpgradeTab::PowerSupply);
    co_await engine::NextFrame{};
    if (EquipmentManager::instance) EquipmentManager::instance->OpenUpgradePowerSupply(0);
    co_await engine::NextFrame{};
    SwitchUpgradeTab(UpgradeTab::Cooling);
    co_await engine::NextFrame{};
    if (EquipmentManager::instance) EquipmentManager::instance->OpenUpgradeCooling(0);
    co_await engine::NextFrame{};
    SwitchUpgradeTab(UpgradeTab::Research);
    co_await engine::NextFrame{};
    SwitchUpgradeTab(UpgradeTab::GPU);
    if (EquipmentManager::instance) EquipmentManager::instance->CloseUpgradeTabs();
    co_await engine::NextFrame{};
    SwitchTab(BottomTab::Home);
    // The camera stands at home at once instead of easing there.
    if (CameraPanning* poses = CameraPanning::instance) {
        currentCameraPosition = poses->normalPosition;
        currentCameraRotation = engine::Transform::EulerToQuat(poses->normalAngle);
    }
    co_await engine::NextFrame{};
    // Comes after the switch to Home, since from here on tab switches are reported to the
    // tutorial.
    Show(loadingScreen, false);
}

void UIManager::Update() {
    // Unscaled time lets the boost run down at real speed whatever the time scale.
    if (boostTimeLeft > 0.0f) boostTimeLeft -= engine::Time::unscaledDeltaTime;
    UpdateNotifications();
    UpdateCamera();
    UpdateEnergy();
}

void UIManager::UpdateNotifications() {
    // A flag keeps its value while its source is missing from the scene.
    if (const EquipmentManager* rig = EquipmentManager::instance) {
        // The margin below 1 lets a load that rounding left just short of full still count as
        // full.
        powerRed = static_cast<double>(rig->GetPowerUsage()) >= 0.999;
        coolingRed = static_cast<double>(rig->GetCoolingUsage()) >= 0.999;
        gpuGreen = rig->CanBuyGPU();
        powerGreen = rig->CanBuyPowerSupply();
        coolingGreen = rig->CanBuyCooling();
    }
    if (const UpgradesManager* research = UpgradesManager::instance) upgradeGreen = research->CanBuyUpgrade();
    // Worked out from the stored flags, so it stays consistent with them even when the equipment
    // manager is missing.
    upgradeRed = powerRed || coolingRed;
    if (const CraftingManager* crafter = CraftingManager::instance) craftingRed = crafter->FinishedCraftExists();

    ShowIfChanged(gpuGreenDot, gpuGreen || powerGreen || coolingGreen);
    ShowIfChanged(craftingRedDot, craftingRed);
    ShowIfChanged(upgradeRedDot, upgradeRed);
}

void UIManager::UpdateCamera() {
    // The step is a share of the remaining way, so the camera slows as it arrives; the upper limit
    // of 1 makes a long frame land on the target instead of passing it.
    const float t = std::clamp(engine::Time::deltaTime * CAMERA_PAN_SPEED, 0.0f, 1.0f);
    currentCameraRotation = Nlerp(currentCameraRotation, targetCameraRotation, t);
    currentCameraPosition += (targetCameraPosition - currentCameraPosition) * t;
    if (cameraAnchor) {
        cameraAnchor->transform.SetPosition(currentCameraPosition);
        cameraAnchor->transform.SetRotation(currentCameraRotation);
    }
}

void UIManager::UpdateEnergy() {
    const float now = engine::Time::time;
    const float dt = engine::Time::deltaTime;
    if (energyButton && energyButton->buttonDown) {
        // Stamped on every held frame, which holds back the refill until half a second after the
        // release.
        lastEnergyTimestamp = now;
        BoostEnergy(dt, false);
    }
    // A multiplier of 1.2 gives 3 particles per second; from 1.5 upwards the rate stays at 7.5.
    if (sparks) sparks->SetSparkerRate(std::min(currentEnergyMultiplier - 1.0f, 0.5f) * 15.0f);

    // A multiplier of 1.1 shakes by up to 0.0035 units, and the cap of 0.008 is reached at about
    // 1.23.
    const float amplitude = std::min((currentEnergyMultiplier - 1.0f) * 0.035f, 0.008f);
    for (std::size_t i = 0; i < shakers.size() && i < originalShakerPositions.size(); ++i) {
        const float rx = engine::Random::Range(-1.0f, 1.0f);
        const float ry = engine::Random::Range(-1.0f, 1.0f);
        // The offset is added to the saved position rather than the current one, so the shaking
        // never drifts, and at a multiplier of 1 the object sits exactly at rest.
        if (shakers[i])
            shakers[i]->transform.SetPosition(originalShakerPositions[i] +
                                              glm::vec3(amplitude * rx, amplitude * ry, 0.0f));
    }

    // The boost doubles a separate value, 1.3 becoming 2.6, so the decay below and the energy
    // limit keep working on the plain multiplier.
    effectiveEnergyMultiplier = currentEnergyMultiplier * (boostTimeLeft > 0.0f ? 2.0f : 1.0f);
    if (energyMultiplierText)
        energyMultiplierText->text = NumberFormatter::FormatFixed(effectiveEnergyMultiplier, 2, false) + "x";
    Show(energyMultiplierObject, effectiveEnergyMultiplier > 1.0f);

    if (now - lastEnergyTimestamp > 0.5f && energyLeft < maxEnergy) energyLeft += dt * energyRegenRate;
    // Falls by half a point per second, so 1.5 takes one second to return to 1. A held button with
    // no energy left no longer renews the timestamp, so the multiplier falls then too.
    if (now - lastEnergyMultiplierTimestamp > 0.15f && currentEnergyMultiplier > 1.0f)
        currentEnergyMultiplier = std::max(currentEnergyMultiplier - 0.5f * dt, 1.0f);
    UpdateEnergyDisplay();
}

void UIManager::UpdateEnergyDisplay() {
    // Static, so the colour strings are parsed on the first call alone.
    static const engine::Color low = Html("#FF4049"), middle = Html("#FFEF6E"), full = Html("#8FFF6D");
    // A maximum of zero shows as empty instead of dividing by zero.
    const float g = maxEnergy > 0.0f ? std::clamp(energyLeft / maxEnergy, 0.0f, 1.0f) : 0.0f;
    if (energyCircleBar) energyCircleBar->fillAmount = g;
    if (batteryBar) batteryBar->gameObject()->transform.localScale = {g, 1.0f, 1.0f};
    // The two halves meet at the middle colour: a share of 0.25 lies halfway from low to middle,
    // and 0.75 halfway from middle to full.
    const engine::Color color = g < 0.5f
                                    ? engine::Color::Lerp(low, middle, std::clamp(2.0f * g, 0.0f, 1.0f))
                                    : engine::Color::Lerp(middle, full, std::clamp(2.0f * (g - 0.5f), 0.0f, 1.0f));
    for (auto* image : {&batteryBar, &energyCircleBar, &batteryIcon}) Tint(*image, color);
    if (boostCircleBar) boostCircleBar->fillAmount = boostTimeLeft / BOOST_TIME;
}

bool UIManager::BoostEnergy(float seconds, bool /*isTap*/) {
    // Any remainder above zero pays for a whole step, so the energy can end slightly below zero.
    // The negated test also turns away a NaN.
    if (!(energyLeft > 0.0f)) return false;
    energyLeft -= seconds;
    lastEnergyMultiplierTimestamp = engine::Time::time;
    // A tap of 0.1 seconds adds 0.05, up to the maximum.
    currentEnergyMultiplier = std::min(maxEnergyMultiplier, currentEnergyMultiplier + 0.5f * seconds);
    return true;
}

ExtraMoney* UIManager::RaiseAmountPopup(const engine::Ref<engine::GameObject>& prefab, engine::GameObject* parent,
                                        glm::vec2 at, const std::string& amount, bool prolonged) {
    if (!prefab) return nullptr;
    engine::GameObject* popup = engine::Instantiate(prefab.Get(), parent);
    // Placed at the requested point first, because the screen rectangle measured below depends on
    // it.
    popup->transform.SetPosition({at.x, at.y, 0.0f});
    popup->SetActive(true);
    auto* extra = popup->GetComponent<ExtraMoney>();
    // Has to precede the call to RiseLeft: a prolonged popup rises about 65 pixels, one with the
    // default timer about 35.
    if (extra && prolonged) extra->Prolong();
    if (extra && extra->moneyText) extra->moneyText->text = amount;
    // A tap near an edge of a narrow screen would leave part of the popup off it;
    // the top keeps room for the whole rise.
    if (const auto* rect = engine::RectTransform::Of(popup)) {
        const engine::Rect r = rect->GetScreenRect();
        const float rise = extra ? extra->RiseLeft() : 0.0f;
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        // On a screen 1080 wide, a popup 300 wide whose left edge is at 900 is brought back to
        // 780. One wider than the screen is pinned to the left edge.
        const float x = std::max(0.0f, std::min(r.x, w - r.width));
        const float y = std::max(0.0f, std::min(r.y, h - rise - r.height));
        // Shifts the popup by the correction instead of moving it to the corner, as its position
        // need not be its corner.
        popup->transform.SetPosition({at.x + x - r.x, at.y + y - r.y, 0.0f});
    }
    return extra;
}

namespace {
// A popup kept up for a reward.
void RaisePopup(const engine::Ref<engine::GameObject>& prefab, engine::GameObject* parent, glm::vec2 at,
                const std::string& amount) {
    UIManager::RaiseAmountPopup(prefab, parent, at, amount, true);
}
}  // namespace

void UIManager::ShowerCash(glm::vec2 mousePosition) {
    double amount = 0.0;
    if (MoneyManager::instance) {
        // The random income and the flat 100 are paid separately but shown as one sum.
        amount = MoneyManager::instance->MakeMoney(engine::Random::Range(30.0f, 70.0f));
        MoneyManager::instance->AddMoney(100, 0.0f);
    }
    RaisePopup(cashShowerPrefab, cashShowerParent.Get(), mousePosition, ExtraMoney::AmountText(amount + 100.0));
}

void UIManager::ShowerGold(glm::vec2 mousePosition) {
    const int gold = engine::Random::Range(1, 10);
    PersistentDict::SetInt(ShopManager::GOLD_KEY, PersistentDict::GetInt(ShopManager::GOLD_KEY) + gold, false);
    RaisePopup(goldShowerPrefab, cashShowerParent.Get(), mousePosition, std::to_string(gold));
}

void UIManager::OpenCraftFullPopup() {
    if (craftFullScreen) craftFullScreen->SetActive(true);
}

void UIManager::CloseCraftFullPopup() {
    if (craftFullScreen) craftFullScreen->SetActive(false);
}

void UIManager::DeductBoostTime(float seconds) { boostTimeLeft = std::max(boostTimeLeft - seconds, 0.0f); }

void UIManager::OpenBoostUI() { Show(boostScreen, true); }

void UIManager::CloseBoostUI() { Show(boostScreen, false); }

namespace {
// Shows a rewarded ad whose reward runs `reward` on the screen controller of
// the moment (the ad service outlives a scene reload).
void ShowAdFor(void (UIManager::*reward)()) {
    if (!AdmobInit::instance) return;
    // Shared ownership lets the ad service keep the event after this function has returned.
    auto watched = std::make_shared<engine::Event<>>();
    watched->AddListener([reward] {
        if (UIManager::instance) (UIManager::instance->*reward)();
    });
    AdmobInit::instance->ShowRewardedAd(watched, true);
}
}  // namespace

void UIManager::ActivateBoostUI() { ShowAdFor(&UIManager::WatchedBoostAd); }

void UIManager::WatchedBoostAd() {
    // Set, not added: an ad watched with 600 seconds left gives 1800, not 2400.
    boostTimeLeft = BOOST_TIME;
    CloseBoostUI();
}

void UIManager::UpdateFreeGold(float seconds) {
    // The timer runs on below zero, where its value tells how long the offer has been waiting.
    PersistentDict::SetFloat(GOLD_TIMER_KEY, PersistentDict::GetFloat(GOLD_TIMER_KEY) - seconds, true);
    const bool due = PersistentDict::GetFloat(GOLD_TIMER_KEY) <= 0.0f;
    Show(freeGoldButton, due && AdmobInit::instance && AdmobInit::instance->RewardedReady());
    const bool popupShown = freeGoldScreen && freeGoldScreen->activeSelf();
    // An offer left for more than 1000 seconds is drawn anew and stays due, as the timer returns
    // to zero. An open popup blocks this, so its amount does not change in front of the player.
    if (PersistentDict::GetFloat(GOLD_TIMER_KEY) < -1000.0f && !popupShown) {
        PersistentDict::SetFloat(GOLD_TIMER_KEY, 0.0f, false);
        ChangeFreeGoldAmount();
        if (freeGoldQuantityText) freeGoldQuantityText->text = std::to_string(OfferedFreeGold());
    }
}

// The popup and the payout both use this sum, so they agree until a new fluctuation is drawn.
int UIManager::OfferedFreeGold() const { return freeGoldReward + PersistentDict::GetInt(FREE_GOLD_FLUCTUATION_KEY); }

void UIManager::OpenGoldUI() {
    if (freeGoldQuantityText) freeGoldQuantityText->text = std::to_string(OfferedFreeGold());
    Show(freeGoldScreen, true);
}

void UIManager::CloseGoldUI() { Show(freeGoldScreen, false); }

void UIManager::ActivateFreeGold() { ShowAdFor(&UIManager::WatchedAdFreeGold); }

void UIManager::WatchedAdFreeGold() {
    PersistentDict::SetFloat(GOLD_TIMER_KEY, 1000.0f, true);
    PersistentDict::SetInt(ShopManager::GOLD_KEY, PersistentDict::GetInt(ShopManager::GOLD_KEY) + OfferedFreeGold(),
                           true);
    // Drawn after the payout, which reads the stored fluctuation; the other way round the player
    // would receive an amount that was never shown.
    ChangeFreeGoldAmount();
    CloseGoldUI();
}

void UIManager::ChangeFreeGoldAmount() {
    PersistentDict::SetInt(FREE_GOLD_FLUCTUATION_KEY, engine::Random::Range(-25, 26), false);
}
