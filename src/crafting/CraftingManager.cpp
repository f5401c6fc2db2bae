/*
 * Runs the crafting slots: it starts crafts, advances their time, lets the player rush or collect
 * them, and shows each slot's model, arms and progress. A slot is one index across four parallel
 * lists (kind, rack index, elapsed and total seconds), and a rack index of -1 marks it free. Each
 * frame CraftingUpdate draws the bars and then moves time on through SimulateTimePassedUnlimited.
 * Whatever starts, finishes or frees a craft changes the lists first and then calls
 * UpdateCrafting, which rebuilds the scene from them. GoToCraft keeps the selected slot, on which
 * the panel, rushing and collecting act.
 */
#include "crafting/CraftingManager.h"

#include <algorithm>
#include <cmath>

#include "economy/Equipment.h"
#include "economy/EquipmentManager.h"
#include "platform/scene/Time.h"
#include "services/ShopManager.h"
#include "state/DurationText.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/CameraPanning.h"
#include "ui/FanScript.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

// Set in Awake and cleared in OnDestroy, so code that may run outside that span tests it for null.
CraftingManager* CraftingManager::instance = nullptr;

// Every slot starts free through its rack index of -1. The kind of 0 means nothing until then, and
// the total of 1 s is only a placeholder.
CraftingManager::CraftingManager()
    : currentCraftingEquipment(std::make_shared<std::vector<int>>(CRAFTING_SLOTS, 0)),
      currentCraftingIndices(std::make_shared<std::vector<int>>(CRAFTING_SLOTS, -1)),
      craftingTimes(std::make_shared<std::vector<float>>(CRAFTING_SLOTS, 0.0f)),
      maxCraftingTimes(std::make_shared<std::vector<float>>(CRAFTING_SLOTS, 1.0f)) {}

void CraftingManager::Awake() { instance = this; }

void CraftingManager::OnDestroy() {
    // A newer manager may already have taken over in its Awake, and destroying the older one must
    // not clear that.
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
    // An index of -1 cast to size_t becomes a huge number, fails the length test and reads as not
    // occupied.
    return i < currentCraftingIndices->size() && (*currentCraftingIndices)[i] != -1;
}

// `time` and `total` are written only when the result is true, so callers must test it before they
// use them.
bool CraftingManager::Progress(std::size_t i, float& time, float& total) const {
    if (!Occupied(i) || i >= craftingTimes->size() || i >= maxCraftingTimes->size()) return false;
    time = (*craftingTimes)[i];
    total = (*maxCraftingTimes)[i];
    return true;
}

// For a slot with readable times exactly one of Finished and Running holds, and for a free slot
// neither does. Equal times count as finished, so a craft of 0 s is finished at once.
bool CraftingManager::Finished(std::size_t i) const {
    float time = 0.0f, total = 0.0f;
    return Progress(i, time, total) && time >= total;
}

bool CraftingManager::Running(std::size_t i) const {
    float time = 0.0f, total = 0.0f;
    return Progress(i, time, total) && time < total;
}

// Only slots with an anchor in the scene count here. AddCraft looks at the lists alone, so ask
// this first.
bool CraftingManager::CanCraft() const {
    const std::size_t usable = premiumCraftingAnchors.size();
    for (std::size_t i = 0; i < usable && i < currentCraftingIndices->size(); ++i)
        if ((*currentCraftingIndices)[i] == -1) return true;
    return false;
}

// Takes the first free slot and changes no list when there is none. `craftingTime` is in seconds.
void CraftingManager::AddCraft(CraftingEquipment equipment, int rackIndex, int craftingTime) {
    if (SoundManager::instance) SoundManager::instance->PlaySound("crafting");
    auto& indices = *currentCraftingIndices;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] != -1) continue;
        if (i >= currentCraftingEquipment->size() || i >= craftingTimes->size() || i >= maxCraftingTimes->size())
            return;  // a slot the other lists lack cannot hold a craft
        (*currentCraftingEquipment)[i] = static_cast<int>(equipment);
        // This write is what occupies the slot. The refreshes below read the lists, so they come
        // after all four are filled.
        indices[i] = rackIndex;
        (*maxCraftingTimes)[i] = static_cast<float>(craftingTime);
        (*craftingTimes)[i] = 0.0f;
        if (EquipmentManager::instance) EquipmentManager::instance->UpdateAllEquipment();
        UpdateCrafting();
        // Without this return the same craft would go into every other free slot as well.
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

// Serves single frames as well as long spans, with no upper limit on `timePassed`. Only occupied
// slots advance.
void CraftingManager::SimulateTimePassedUnlimited(float timePassed) {
    // A frame step such as 0.016 s stays under this threshold, so free gold is credited here only
    // for longer spans.
    if (timePassed >= 10.0f && UIManager::instance) UIManager::instance->UpdateFreeGold(timePassed);
    auto& times = *craftingTimes;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (!Occupied(i) || i >= maxCraftingTimes->size()) continue;
        const float total = (*maxCraftingTimes)[i];
        // Noted before the time moves, so the crossing is seen once. A finished craft stays at its
        // total, and without this test it would rebuild every model in each frame.
        const bool wasRunning = times[i] < total;
        // Stops at the total: 58 s plus 5 s of a 60 s craft gives 60.
        times[i] = total < times[i] + timePassed ? total : times[i] + timePassed;
        if (wasRunning && times[i] >= total) UpdateCrafting();
    }
}

// The caller sees to it that the craft is finished, as CraftingUpdate does by showing the collect
// button only then. The slot stays selected, so the panel offers the find button next.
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
    // A minute costs almost 3 gold on a short wait and nears 1 on a long one. One minute gives
    // 2.96, so 3 gold; 60 minutes give 60 * (2 * 0.301 + 1) = 96.1, so 97.
    const float price = minutes * (2.0f * std::exp(minutes / -50.0f) + 1.0f);
    // Rounding up makes any time left cost at least 1 gold, while 0 s costs nothing.
    return static_cast<int>(std::ceil(price));
}

void CraftingManager::GemRushCraft() {
    if (currentCraftingIndex == -1) return;
    const auto i = static_cast<std::size_t>(currentCraftingIndex);
    if (i >= craftingTimes->size() || i >= maxCraftingTimes->size()) return;
    // The fraction is dropped: 60.9 s left is priced as 60 s, which is 3 gold.
    const int secondsLeft = static_cast<int>((*maxCraftingTimes)[i] - (*craftingTimes)[i]);
    const int price = CalculateGemmingCosts(static_cast<float>(secondsLeft));
    const int gold = PersistentDict::GetInt(ShopManager::GOLD_KEY);
    // Too little gold opens the shop's gold section and leaves both the gold and the craft as they
    // were.
    if (gold < price) {
        if (UIManager::instance) UIManager::instance->GoToShopGoldSection();
        return;
    }
    PersistentDict::SetInt(ShopManager::GOLD_KEY, gold - price, false);
    (*craftingTimes)[i] = (*maxCraftingTimes)[i];
    // The time is already at its total, so SimulateTimePassedUnlimited will not see this craft
    // finish. The arms have to be stopped from here.
    UpdateCrafting();
}

// Choosing the selected slot again deselects it: with slot 2 selected, index 2 goes back to the
// general crafting pose. With `forcePage` the same call stays on slot 2 and aims the camera there
// again.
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
        // The slot is selected even when it has no pose of its own, and the camera target then
        // keeps its former value. The test for a negative index comes before the casts, which
        // would wrap it.
        if (poses && index >= 0 && static_cast<std::size_t>(index) < poses->premiumLerpOffsets.size() &&
            static_cast<std::size_t>(index) < poses->premiumRotationOffsets.size()) {
            craftingTargetOffset = poses->premiumLerpOffsets[index];
            craftingRotationOffset = poses->premiumRotationOffsets[index];
        }
    }
    // Runs on both paths, so deselecting moves the view as well.
    if (UIManager::instance)
        UIManager::instance->UpdateCraftingPosition(craftingTargetOffset, craftingRotationOffset);
}

void CraftingManager::ExitCrafts() {
    currentCraftingIndex = -1;
    GoToCraft(-1, true);
}

// `forcePage` keeps this from acting as a second press, which would deselect the slot. With
// nothing selected the index is -1 and the general pose is used.
void CraftingManager::GoToSameCraft() { GoToCraft(currentCraftingIndex, true); }

// Call this after the lists are written, since arms and models are read from them. It replaces the
// models each time, so it belongs at changes of state and not in every frame.
void CraftingManager::UpdateCrafting() {
    if (premiumCrafter) premiumCrafter->SetActive(true);
    for (std::size_t i = 0; i < premiumArmAnimators.size(); ++i)
        if (premiumArmAnimators[i]) premiumArmAnimators[i]->SetArms(Running(i));
    for (auto& button : craftingButtons)
        if (button) button->UpdateButton();
    // The second bound is needed because SettleModel indexes the anchors without a check.
    for (std::size_t i = 0; i < currentCraftingIndices->size() && i < premiumCraftingAnchors.size(); ++i)
        SettleModel(i, ModelTemplate(i));
}

// The item being built is the one the rack slot's level already names.
// A slot whose rack slot has no such entry (level 0 after a reset) shows nothing.
engine::GameObject* CraftingManager::ModelTemplate(std::size_t i) const {
    const EquipmentManager* rig = EquipmentManager::instance;
    if (!Occupied(i) || i >= currentCraftingEquipment->size() || !rig || !rig->equipmentCatalog) return nullptr;
    const AllUpgrades& catalogue = *rig->equipmentCatalog;
    const int rack = (*currentCraftingIndices)[i];
    // Levels count from 1 and the catalogue from 0, so level 3 takes types[2]. A missing list, a
    // rack index outside it or a level outside the catalogue gives null. `types` is generic so
    // that one body serves all three catalogue lists.
    auto entry = [rack](const EquipmentManager::IntList& levels, const auto& types) -> engine::GameObject* {
        if (!levels || rack < 0 || static_cast<std::size_t>(rack) >= levels->size()) return nullptr;
        const int level = (*levels)[rack];
        if (level < 1 || static_cast<std::size_t>(level) > types.size()) return nullptr;
        return types[level - 1].prefab.Get();
    };
    switch (static_cast<CraftingEquipment>((*currentCraftingEquipment)[i])) {
        case CraftingEquipment::GPU: return entry(rig->GPULevels(), catalogue.gpuTypes);
        case CraftingEquipment::PowerSupply: return entry(rig->PowerSupplyLevels(), catalogue.powerSupplyTypes);
        case CraftingEquipment::Cooler: return entry(rig->CoolingLevels(), catalogue.coolingTypes);
    }
    // Reached when the stored number is none of the three kinds; the slot then shows no model.
    return nullptr;
}

// Every occupied slot's model is rebuilt at every call. All children go, not
// just the first: a second rebuild in the same frame finds the holder of the
// first one still there, waiting for the end of the frame.
void CraftingManager::SettleModel(std::size_t i, const engine::GameObject* model) {
    // `i` must be below the number of anchors, which the loop in UpdateCrafting ensures.
    engine::GameObject* anchor = premiumCraftingAnchors[i];
    if (!anchor) return;
    // Destroyed children stay in place until the frame ends, so counting upwards skips none of
    // them.
    for (int c = 0; c < anchor->childCount(); ++c)
        if (!anchor->GetChild(c)->IsDestroying()) engine::Destroy(anchor->GetChild(c));
    // Placed after the clearing, so a slot that has become free loses its old model.
    if (!model) return;

    // The holder takes the rotation and the copy the scale and offset, so the model turns about
    // its foot point.
    engine::GameObject* holder = engine::GameObject::Create("CraftingModel", anchor);
    engine::GameObject* copy = engine::Instantiate(model, holder);
    // Done before the copy is activated, so its fans are already off when it appears.
    DisableFanScript(copy);
    copy->SetActive(true);  // templates wait hidden in the scene

    // Seated by its foot point at 2.5 times the foot's scale.
    const Equipment* equipment = copy->GetComponent<Equipment>();
    const engine::GameObject* foot = equipment ? equipment->bottomCenter.Get() : nullptr;
    // Without an Equipment component or a foot the identity transform stands in: the scale is 2.5
    // and the model's own origin sits on the anchor.
    const engine::Transform seat = foot ? foot->transform : engine::Transform{};
    // Only x is read, so the foot's scale is taken to be the same on all axes.
    const float s = 2.5f * seat.localScale.x;
    copy->transform.localScale = glm::vec3(s);
    // Puts the foot on the holder's origin. A foot at y = -0.2 with scale 1 gives s = 2.5 and
    // lifts the copy by 0.5, which cancels the scaled -0.5.
    copy->transform.localPosition = -s * seat.localPosition;
    // The offset above holds only for an unrotated copy, so any rotation from the template is
    // reset. glm takes w first, which makes this the identity.
    copy->transform.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    holder->transform.localRotation = holder->transform.localRotation * seat.localRotation;
}

void CraftingManager::UpdateAnchors() {
    for (auto& anchor : premiumCraftingAnchors)
        if (anchor) anchor->SetActive(true);
}

// Fractions are dropped, so 59.9 shows as 59. Both limits are exclusive: 3600 s still uses the
// minutes form and 60 s the seconds form.
std::string CraftingManager::TimeLeftText(float secondsLeft) {
    const auto secs = static_cast<std::int64_t>(secondsLeft);
    if (secs > 3600) return DurationText::HoursMinutesSeconds(secs);
    if (secs > 60) return DurationText::MinutesSeconds(secs);
    return DurationText::Seconds(secs);
}

// The panel's flags come from the table before this frame's advance, so a
// craft finishing now shows its collect button from the next frame.
void CraftingManager::CraftingUpdate() {
    static constexpr engine::Color kRunningBar{0.8f, 0.5f, 0.2f, 1.0f};
    static constexpr engine::Color kFinishedBar{0.2f, 1.0f, 0.2f, 1.0f};
    // With nothing selected, -1 becomes the largest size_t and equals no `i` in the loop.
    const auto selected = static_cast<std::size_t>(currentCraftingIndex);
    bool finished = false, running = false;
    for (std::size_t i = 0; i < craftingButtons.size(); ++i) {
        CraftingButton* button = craftingButtons[i];
        if (!button) continue;
        float time = 0.0f, total = 0.0f;
        const bool occupied = Progress(i, time, total);
        if (button->craftingBarBackground) button->craftingBarBackground->SetActive(occupied);
        // A free slot's bar has just been hidden, and `time` and `total` hold nothing for it.
        if (!occupied) continue;
        // A finished craft reads full even when its total is below the 0.1 s
        // floor of the divisor (a craft of 0 s would otherwise show empty).
        const float p = time >= total ? 1.0f : std::clamp(time / std::max(total, 0.1f), 0.0f, 1.0f);
        if (button->craftingBar) {
            button->craftingBar->transform.localScale = {p, 1.0f, 0.0f};
            if (auto* fill = button->craftingBar->GetComponent<engine::Image>())
                fill->color = p < 1.0f ? kRunningBar : kFinishedBar;
        }
        // What follows fills the one shared panel, so only the selected slot may reach it.
        if (i != selected) continue;
        if (time >= total) {
            finished = true;
            continue;
        }
        if (craftingBar) craftingBar->transform.localScale = {p, 1.0f, 0.0f};
        if (craftingTimeText) craftingTimeText->text = TimeLeftText(total - time);
        if (gemRushText) gemRushText->text = std::to_string(CalculateGemmingCosts(total - time));
        running = true;
    }
    // Needs a selected slot that is free, while `finished` and `running` need an occupied one. At
    // most one of the three is true, so their controls never show together.
    const bool find = currentCraftingIndex != -1 && !Occupied(selected);

    // Scales crafting speed: a 0.02 s frame at a multiplier of 2 advances each craft by 0.04 s.
    // Without a UIManager crafts run in plain time.
    const float multiplier = UIManager::instance ? UIManager::instance->EffectiveEnergyMultiplier() : 1.0f;
    SimulateTimePassedUnlimited(engine::Time::deltaTime * multiplier);

    if (findCraftButton) findCraftButton->SetActive(find);
    if (collectCraftButton) collectCraftButton->SetActive(finished);
    if (craftingBarBackground) craftingBarBackground->SetActive(running);
}

// Walks the whole tree because a fan may sit at any depth below the model's root.
void CraftingManager::DisableFanScript(engine::GameObject* root) {
    if (!root) return;
    if (auto* fan = root->GetComponent<FanScript>()) fan->SetEnabled(false);
    for (int i = 0; i < root->childCount(); ++i) DisableFanScript(root->GetChild(i));
}
